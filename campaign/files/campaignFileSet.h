#pragma once
// The files that make up a campaign in the working folder, and the two things
// done with them as a whole: deleting them, and copying the backed-up ones
// between the working folder and "DataBackup". The pilot's "ranks" and
// "pilotLogBook" belong to no campaign and are never touched. A file that is
// missing is passed over; one that cannot be deleted or written is reported and
// ends the program (platform/textFile.h).
#include <string>
#include <vector>

#include "platform/ownedFiles.h"

// Deletes the campaign's files from the working folder: the clock, the six
// databases, the mode, the mission count, the Blitz setting, the state, the
// mission, its briefing, the event log and its evaluated copy.
void removeCampaignFiles();

// The files a backup holds, by name: the clock, the databases, the mode, the
// state and the Blitz setting.
const std::vector<std::string>& backedUpFileNames();

// Copies the files a backup holds (the clock, the databases, the mode, the state
// and the Blitz setting) from folder `from` into folder `to` (an empty path is
// the working folder), byte for byte, each replacing an older copy; a file that
// `from` lacks is not copied.
void copyBackedUpFiles(const std::string& from, const std::string& to);

// What a run of either program may change: every campaign file and the pilot's,
// the event log and its evaluated copy, the files a backup holds in
// "DataBackup", and the lock file that keeps a second run out.
ownedFiles campaignOwnedFiles();
