#pragma once
// Vornhold's air-group restoring pass. At the first mission of a day (hour 8)
// and while a factory exists, every air group marked destroyed in "planes.dat"
// has its lost aircraft replaced from the stock of the standing factories of its
// side that make its model; a group with all its aircraft again is put back into
// "VORNMission.state": its "[AirGroups]" line after the nearest group before it
// in the campaign's initial state "DataBackup/VORNMission.state", and its
// section as the backup holds it, with a "_Way" section of one take-off point
// at its start position. Then every group whose name no longer stands in the
// state's list is marked destroyed. Writes "planes.dat", "factories.dat" (with
// "subcontractors.dat") and the state; at other times it reads and writes
// nothing.
//
// A group is put back once, and only when the backup holds both its list line
// and its section and the state has an "[AirGroups]" line; otherwise it keeps
// its refilled aircraft and the final pass marks it destroyed again.
class campaignDate;
class missionText;

void restoreAirGroups(missionText& state, campaignDate& date);
