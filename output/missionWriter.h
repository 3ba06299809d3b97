#pragma once
// Writes the campaign's mission text for the simulator: "VORNMission.state"
// when the mode is 1, "VORNMission.mis" when it is 0, from a text of the
// template or the state and the world as it now stands. Lines that belong to no
// entry of the text are copied; the map, time, weather and player lines are
// generated; air groups, columns and objects that still exist get their lines and
// sections rebuilt from the campaign, and those that no longer exist are left
// out with their sections and headers. Nothing is written before the whole
// text has been walked; a text without entries writes no file.
//
// Reads the pilot's files, "campaignTime", "cBlitz", "MissionCount", the stores
// and "DataBackup/VORNMission.state" through the operations it calls; writes
// nothing but its one file (and the pilot's files when a new pilot must be set up).
class campaignWorld;
class missionText;
class modeFlag;

void writeMission(const campaignWorld& world, const missionText& text, const modeFlag& mode);
