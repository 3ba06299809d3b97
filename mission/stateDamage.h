#pragma once
// Whether "VORNMission.state" can carry the campaign on. A state cut short (a
// disk fault, a bad copy, an editor) would lose its objects, buildings and roads
// for good at the next write, and one without anything the mission index takes
// would make every later run write no mission while it says it did; either is
// reported before a run changes anything.
//
// A state is damaged when its "player" line names none of its air groups (nor,
// for a pilot who has lost his planes, of the initial state's), as a template is
// refused without one (world/missionFile/playerLine.h). It is damaged too when it
// lacks the map line or a section that the campaign's initial state
// "DataBackup/VORNMission.state" holds and that the campaign's course does not
// explain: the writer drops only the sections of what is gone, the section and
// "_Way" section of an air group no longer in the state's "[AirGroups]" and the
// "_Road" section of a column no longer in its "[Chiefs]". Without a readable
// backup only the first test can be made, as for the state of a backup itself
// (campaign/files/backupSoundness.h).
#include <string>

// One pass over the lines of each file.
bool isDamagedState(const std::string& stateFile, const std::string& backupFile);

// Returns when the state is sound. Otherwise one message names the state and,
// when the backup opens, says that a copy of the campaign's start lies in
// "DataBackup" (without one, that the state is to be deleted, as any damaged
// file); then the program waits for 'c' and ends with exit code 1.
void requireSoundState(const std::string& stateFile, const std::string& backupFile);
