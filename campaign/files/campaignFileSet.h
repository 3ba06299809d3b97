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

// A file a backup holds, and whether a backup without it can make a campaign:
// the state, the clock and the mode do; a database that is missing is built from
// the state again, and a Blitz setting that is missing is asked for, as in any
// campaign folder.
struct backedUpFile {
  const char* name;
  bool needed;
};

// The files a backup holds (the state, the clock, the mode, the databases and the
// Blitz setting), those needed first, in the order in which a restore and a reset
// check and copy them.
const std::vector<backedUpFile>& backedUpFiles();
// Their names, in the same order.
const std::vector<std::string>& backedUpFileNames();

// Copies the files a backup holds from folder `from` into folder `to` (an empty
// path is the working folder), byte for byte, each replacing an older copy; a
// file that `from` lacks is not copied.
void copyBackedUpFiles(const std::string& from, const std::string& to);

// What a run of either program may change: every campaign file and the pilot's,
// the event log and its evaluated copy, the files a backup holds in
// "DataBackup", and the lock file that keeps a second run out.
ownedFiles campaignOwnedFiles();
