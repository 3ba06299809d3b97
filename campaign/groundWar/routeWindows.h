#pragma once
// The route windows of the ground columns: the stretch of its road that lies
// ahead of a column, copied from "chiefs.dat" into the route of the column's
// first unit in the loaded world. Route point 0 is where the column stands for
// the rest of the system, and the mission writer takes the column's road from
// this window.
class campaignWorld;
class missionText;

// Gives the first unit of every column of the world's eight vehicle lists its
// window. Going forward it runs from the column's first point not passed to the
// end of the road, but holds at least the last 10 points of a vehiclect, tank or
// train road and the last 2 of a ship's (one more while the last point is not
// passed); going back it runs from the highest point not passed down to point 0,
// starting no lower than point 9 (ships: point 1). A road of at most 10 points
// (ships: 2) is given whole.
// The first route point carries the tail of road point 0; a window of a column
// travelling back ends in a point with the tail "NoString". A unit whose column
// has no entry in the store, or whose road has no point, keeps its route.
// Reads "chiefs.dat" once per non-empty list (built from the text's file when it
// is missing) and writes nothing.
void refreshRoutes(campaignWorld& world, const missionText& text);
