#pragma once
// Vornforge's one pass in the working folder: removes the campaign that is there,
// then sets up a new one from a template mission or restores one from a backup
// folder, backs it up and writes the first mission with its briefing and front
// line. A set-up that stopped before its backup and first mission were made
// (campaign/files/unfinishedSetUp.h) is finished instead, from its edit pause;
// one that stopped while its last commit reached the disk is finished as the run
// starts, and the run only says so. The old campaign's removal reaches the disk
// with the new campaign's first step, so a set-up or restore that is refused
// leaves the old campaign in place. Every question and message goes through the
// active console.
//
// Returns the exit code of an ordinary end (0). A template without a pilot, a
// damaged data file, or console input that ends where an answer is needed end
// the program with exit code 1 instead.
int runVornforge();

// The label of a set-up's (or restore's) last commit: the backup and the first
// mission (platform/heldChanges.h).
extern const char* const firstMissionCommit;
