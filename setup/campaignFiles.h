#pragma once
// The file operations of a campaign as a whole: removing an old campaign from the
// working folder, backing a new one up into "DataBackup" and restoring one from a
// folder that holds a copy of such a backup. The pilot's "ranks" and
// "pilotLogBook" are never touched, so a pilot keeps his career from campaign to
// campaign. A file that is missing or cannot be deleted or copied is passed over
// and the next one is handled.
#include <string>

#include "campaign/campaignFileSet.h"

// Deletes the regular files directly inside "DataBackup", then the folder itself
// when that left it empty. Nothing below a subfolder is ever removed.
void removeBackupFolder();

// The edit pause (the user edits the databases now), then copies the clock, the
// databases, the mode, the state and the Blitz setting into "DataBackup",
// replacing older copies.
void backUpCampaignFiles();

// Copies a campaign back from `folder` (as typed; '\' and '|' count as folder
// separators, so a Windows path finds the backup on every platform). False, after
// a message, when the folder holds no "VORNMission.state".
bool restoreFromBackupFolder(const std::string& folder);
