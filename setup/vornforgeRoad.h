#pragma once
// Vornforge's one pass in the working folder: removes the campaign that is there,
// then sets up a new one from a template mission or restores one from a backup
// folder, backs it up and writes the first mission with its briefing and front
// line. A set-up that stopped before its backup and first mission were made
// (campaign/files/unfinishedSetUp.h) is finished instead, from its edit pause.
// Every question and message goes through the active console.
//
// Returns the exit code of an ordinary end (0). A template without a pilot, a
// damaged data file, or console input that ends where an answer is needed end
// the program with exit code 1 instead.
int runVornforge();
