/*
 * Builds and shows the damaged-file message: the text sets the message, an advice line (deletion
 * by default) and a prompt between blank lines. reportDamagedFile prints it on the active console,
 * waits for 'c' or the end of input, and then ends the program with exit code 1.
 */
#include "platform/damagedFileReport.h"

#include "platform/console.h"
#include "platform/programExit.h"

namespace {

const char* const deleteAdvice = "Please delete it and run the application again.";

std::string damagedFileText(const std::string& message, const std::string& advice) {
  return "\n\n" + message + "\n\n" + advice + "\n\n" + "Press 'c' and then ENTER to continue.\n\n\n";
}

}  // namespace

std::string damagedFileText(const std::string& message) { return damagedFileText(message, deleteAdvice); }

void reportDamagedFile(const std::string& message) { reportDamagedFile(message, deleteAdvice); }

void reportDamagedFile(const std::string& message, const std::string& advice) {
  console& dialogue = console::active();
  dialogue.print(damagedFileText(message, advice));
  dialogue.readUntilC();
  endProgram(1);
}
