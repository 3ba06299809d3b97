#pragma once
// Whether the files of a backup can make a campaign: Vornforge's restore from a
// copy of a "DataBackup" folder and Vornhold's reset from "DataBackup" put them in
// the working folder, where an empty state would give a mission without anything
// in it and a damaged clock, mode or database would stop every later run. A
// restore or a reset holds its copies (platform/heldChanges.h) and has them
// checked before any of them reaches the disk, so that a backup that cannot serve
// leaves the folder as it was.
#include <string>

// Reads the working folder's copies of the files that `folder` holds as the
// programs read them, in the order of the backup's files
// (campaign/files/campaignFileSet.h): the state must name its player's air group
// (mission/stateDamage.h, without a state to compare it with), the clock must
// read (campaign/clock/campaignDate.h),
// the mode and the Blitz setting must begin with a digit, and each database must
// read as its store reads it. The first that fails is reported as `folder`'s file
// ("<folder>/<file> file corrupt!") with `advice` in place of the request to
// delete it; the program waits for 'c' and ends with exit code 1.
void requireSoundBackupCopies(const std::string& folder, const std::string& advice);
