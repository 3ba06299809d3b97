#pragma once
// The file operations of a campaign as a whole: removing an old campaign from the
// working folder, backing a new one up into "DataBackup" and restoring one from a
// folder that holds a copy of such a backup. The pilot's "ranks" and
// "pilotLogBook" are never touched, so a pilot keeps his career from campaign to
// campaign. A file that is missing is passed over; one that cannot be deleted or
// written is reported and ends the program (platform/textFile.h).
#include <string>

#include "campaign/files/campaignFileSet.h"

// Deletes the files a backup holds from "DataBackup", then the folder itself
// when that left it empty. Whatever else the user keeps there stays with the
// folder; a link in the folder's place is removed itself, and nothing behind it.
void removeBackupFolder();

// Commits the campaign as set up so far, so that the user edits the files on
// disk; the edit pause; then copies the clock, the databases, the mode, the state
// and the Blitz setting into "DataBackup" (a real folder, which replaces a link
// of that name), replacing older copies. The copies are held: they reach the disk
// with the first mission, in one commit, so that a set-up is either finished or
// recognisably not (campaign/files/unfinishedSetUp.h).
void backUpCampaignFiles();

// Copies a campaign back from `folder` (as typed; '\' and '|' count as folder
// separators, so a Windows path finds the backup on every platform). False, after
// a message and with nothing written, when the folder holds no
// "VORNMission.state", lacks "campaignTime" or "mode", or holds one of the
// backup's files in a form that cannot be read. A backup file that its reader
// would refuse (campaign/files/backupSoundness.h) is reported and ends the
// program with exit code 1, nothing written.
bool restoreFromBackupFolder(const std::string& folder);
