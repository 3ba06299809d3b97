#pragma once
// The route windows of the ground columns: the stretch of its road that lies
// ahead of a column, copied from "chiefs.dat" into the route of the column's
// first unit in the loaded world. Route point 0 is where the column stands for
// the rest of the system, and the mission writer takes the column's road from
// this window.
class campaignWorld;
class missionText;

// Gives the first unit of every column of the world's eight vehicle lists its
// window: up to 10 points ahead for vehiclect, tank and train columns, 2 for
// ships (a few more near the end of a road, the whole road when it is that short).
// The first route point carries the tail of road point 0; a window of a column
// travelling back ends in a point with the tail "NoString". A unit whose column
// has no entry in the store, or whose road has no point, keeps its route.
// Reads "chiefs.dat" once per non-empty list (built from the text's file when it
// does not open) and writes nothing.
void refreshRoutes(campaignWorld& world, const missionText& text);
