#pragma once
// A flight is evaluated once: when the first phase commits, its event log
// "kill.log" becomes "kill.log.evaluated" (replacing an older one) in the same
// unit, so that a second run without a new flight finds no event log. A new
// "kill.log" put in its place before the unit reached the disk (a run killed and
// finished by a later one) stays, to be evaluated as a flight of its own.

// Holds the move of "kill.log" to "kill.log.evaluated"; nothing without "kill.log".
void setEvaluatedLogAside();
