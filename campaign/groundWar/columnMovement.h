#pragma once
// The movement of the ground columns along their roads between two missions,
// recorded as the `passed` marks of the road points in "chiefs.dat" and the two
// direction flags of each column (`backward`: it travels toward point 0;
// `turned`: it has just reversed and its marks still describe the old direction).
// A column whose road has no point neither turns nor moves.
class missionText;

// Turns every supply column with units left that has passed the last point of
// its road in its direction of travel: vehiclect and train columns (and columns
// of any class other than tank and ship), and ships whose model names a tanker
// or a barge. Reads "chiefs.dat" (built from the text's file when it does not
// open) and rewrites it with every column.
void turnSupplyColumns(const missionText& text);

// Moves every column as far as it travels in `minutes` (38.4 km/h, ships 10 km/h),
// after first inverting the marks of a column that has turned. The point reached
// is marked even when the last stretch to it is not covered in full, so a moving
// column passes at least its current point and the next. Reads "chiefs.dat"
// (built from "VORNMission.state" when it is missing) and rewrites it.
void moveColumns(int minutes);
