#include "platform/damagedFileReport.h"

#include "platform/console.h"
#include "platform/programExit.h"

std::string damagedFileText(const std::string& message) {
  return "\n\n" + message + "\n\n" + "Please delete it and run the application again.\n\n" +
         "Press 'c' and then ENTER to continue.\n\n\n";
}

void reportDamagedFile(const std::string& message) {
  console& dialogue = console::active();
  dialogue.print(damagedFileText(message));
  dialogue.readUntilC();
  endProgram(1);
}
