#pragma once
// Ground engagements between missions. No units are lost: a combat column
// travelling forward that is clearly outnumbered within 5000 m of where it
// stands (own strength below a fifth of the enemy's) breaks off, and a supply
// ship within 5000 m of an enemy warship turns back. The decision only sets the
// column's `backward` and `turned` flags in "chiefs.dat"; its next move carries
// out the turn. A column whose road has no point takes no part.
class missionText;

// Weighs each column in store order: red tanks count 15 per unit, blue tanks,
// warships of both sides 20 per unit, artillery pieces not destroyed 40 each.
// Reads "chiefs.dat" and "static.dat" (built from the text's file when they are
// missing) and rewrites "chiefs.dat" with every column.
void fightGroundBattles(const missionText& text);
