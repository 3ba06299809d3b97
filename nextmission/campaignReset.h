#pragma once
// Resetting an ended campaign to its initial state from the "DataBackup" folder
// that Vornforge filled after the set-up. The pilot's "ranks" and "pilotLogBook"
// are never touched.

// Whether "DataBackup" holds the files without which a reset would leave no
// campaign (campaign/files/campaignFileSet.h): "VORNMission.state",
// "campaignTime" and "mode". The Blitz setting, when the backup lacks it, is
// asked for when the next mission needs it. One of them there but not readable
// ends the program with one line naming it (platform/fileFailureReport.h).
bool backupCanReset();

// When `backupCanReset` is false: says that the campaign has ended but cannot be
// reset and that nothing was deleted, waits for 'c' and ends the program with
// exit code 1, every file as it was. Otherwise nothing.
void requireBackupForReset();

// Deletes the campaign's files (the clock, the six databases, the mission and
// its briefing, "MissionCount", the mode, the state, "kill.log" and the Blitz
// setting), then copies from "DataBackup" the clock, the databases it holds, the
// mode, the state and the Blitz setting, byte for byte. A file that is missing
// or cannot be deleted or copied is passed over. Ends the program, deleting
// nothing, when the backup is incomplete (`requireBackupForReset`) or holds a
// file that its reader would refuse (campaign/files/backupSoundness.h): the
// deletions and copies are held until the run commits.
void resetCampaign();
