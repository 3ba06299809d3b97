#pragma once
// The body of an air group's section as the writer writes it, rebuilt from the
// campaign: the living aircraft packed afresh into flights as large as the
// roster's fullest flight, then the group's class, formation, call-sign, fuel,
// weapons, belt, detonator and parking lines, the per-aircraft Skill and Aging
// lines, once the group has a briefing its "Briefing" line (and, for the
// player's group, the two Person lines), and the Skin and Serial lines.
// Reads "planes.dat" (built from the text's file when missing) on every call.
class campaignWorld;
class missionText;
class sectionLines;
class storeSnapshot;

// Appends the lines of the group whose block starts at `section.entryLine`.
void buildAirGroupSection(const campaignWorld& world, const missionText& text, sectionLines& section);
// The same with the stores that the caller has read for the whole file.
void buildAirGroupSection(const campaignWorld& world, const missionText& text, sectionLines& section,
                          storeSnapshot& stores);
