#pragma once
// A set-up that Vornforge did not finish. Its first step leaves the state, the
// databases, the clock, the Blitz setting, the mode and the pilot's files; its
// last makes the backup and the first mission in one step. A run stopped between
// them (killed, the console closed at the pause for editing the databases, the
// power lost, a full disk) leaves a folder that is no campaign to play yet: it
// has no initial state to reset to, and nothing has been flown.
#include <string>

// Whether the working folder holds such a set-up: "VORNMission.state" is there,
// but neither "VORNMission.mis" nor "DataBackup/VORNMission.state", and
// "MissionCount" reads 0 (a missing one counts 0). A campaign in play always has
// its mission file and a count of at least 1.
bool isUnfinishedSetUp();

// Vornhold's refusal of such a folder, before it changes anything: the one line
// `unfinishedSetUpMessage`, the pause, exit code 1. Otherwise nothing.
void requireFinishedSetUp();

extern const char* const unfinishedSetUpMessage;
