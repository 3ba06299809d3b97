#pragma once
// The restoring passes of Vornhold's phase 1. The state writer leaves the lines
// of destroyed columns, artillery, radars and buildings out of
// "VORNMission.state"; these passes bring such objects back and put their lines
// (and a column's road) back into the state, as the campaign's initial state
// "DataBackup/VORNMission.state" holds them.
//
// Each pass is given a fresh `missionText` of "VORNMission.state" (whose lines
// it copies and changes in the copy; its file name is the mission the stores are
// built from when their files are missing) and the campaign clock after the
// advance. It reads its stores itself, writes them back and rewrites
// "VORNMission.state" whole. An object that the backup does not hold is rebuilt
// in its store but gets no line back. A damaged store file ends the program in
// the store's reader.
class campaignDate;
class missionText;

// At the first mission of a day (hour 8) and while a factory exists: every
// destroyed column other than a ship or a train takes up to 8 units from the
// stock of a product of its model at each standing factory of its side (the
// last such factory's amount stands), and a column with units again gets its
// "[Chiefs]" line and its road section back. Writes "chiefs.dat",
// "factories.dat", "subcontractors.dat" and the state; at other times nothing.
void restoreChiefs(missionText& state, campaignDate& date);

// At the first mission of a day and while a factory exists: every destroyed
// artillery piece, then every destroyed radar, takes one unit of a product of
// its model from each standing factory of its side, and a rebuilt object gets
// its "[Stationary]" line back. Writes "factories.dat", "subcontractors.dat",
// "static.dat" and the state; at other times nothing.
void restoreStatics(missionText& state, campaignDate& date);

// At every call: an airfield building destroyed more than 4 campaign days ago,
// or a port building destroyed more than 20, stands again and gets its
// "[Stationary]" line back. Writes "facilities.dat" and the state.
void repairFacilities(missionText& state, campaignDate& date);
