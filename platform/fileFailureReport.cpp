/*
 * Turns a failed file step into one console line and an exit, and lets a reading's outcome decide
 * whether that exit happens.
 */
#include "platform/fileFailureReport.h"

#include "platform/console.h"
#include "platform/programExit.h"

void reportFileFailure(const std::string& name, const std::string& done, const std::string& cause) {
  console& dialogue = console::active();
  dialogue.print(name + " could not be " + done + ": " + cause + "\n");
  dialogue.waitForC();
  endProgram(1);
}

void refuseUnreadable(const std::string& name, fileReadOutcome outcome, const std::string& cause) {
  // A missing file passes, so callers may still build it anew or ask for it.
  if (outcome != fileReadOutcome::read && outcome != fileReadOutcome::missing) reportFileFailure(name, "read", cause);
}
