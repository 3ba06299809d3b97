#pragma once
// Vornhold's one pass in the working folder after a flown mission. "mode" says
// what is due: 1, the flown mission is evaluated and the campaign advanced
// (phase 1) and then the next mission written (phase 2); 0, only phase 2.
// Every message goes through the active console.
//
// Returns the exit code of an ordinary end (0); a damaged data file ends the
// program with exit code 1 in the operation that reads it, and a set-up that
// Vornforge did not finish (campaign/files/unfinishedSetUp.h) or a damaged state
// (mission/stateDamage.h) before anything of the run is read or written.
int runVornhold();
