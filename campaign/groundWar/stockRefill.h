#pragma once
// The daily refill of losses from factory stock: at the day's first mission
// (08:00 on the advanced clock) shot-down aircraft of air groups that still
// exist and lost vehicles of tank and vehiclect columns that still have units
// are replaced from the product stocks of factories of their own side. Groups
// and columns wiped out completely are rebuilt elsewhere.
class campaignDate;
class missionText;

// Aircraft: the destroyed slots of a group are restored flight by flight from
// the stock of every factory of its side whose product is exactly its model,
// standing or not. Vehicles: a column with 1 to 7 units is filled up toward 8
// from the first product of each standing factory of its side whose name holds
// the column's model. At 08:00 with at least one factory it reads and rewrites
// "planes.dat", "chiefs.dat" and the production files (built from the text's
// file when they are missing); otherwise it writes nothing.
void refillFromStock(const missionText& text, const campaignDate& date);
