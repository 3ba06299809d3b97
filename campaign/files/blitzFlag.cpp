/*
 * Holds the Blitz setting. It comes from "cBlitz" when that file opens; otherwise it is asked on
 * the console and then written. A damaged file ends the run.
 */
#include "campaign/files/blitzFlag.h"

#include <string>

#include "campaign/files/oneValueFile.h"
#include "platform/console.h"
#include "platform/damagedFileReport.h"
#include "world/core/campaignFileNames.h"

blitzFlag::blitzFlag() { readOrAsk(); }

void blitzFlag::readOrAsk() {
  std::string line;
  if (readFirstLine(blitzFileName, line)) {
    const auto digit = firstDigitOf(line);
    // Reporting ends the program, so the dereference below only runs when there is a digit.
    if (!digit) reportDamagedFile(std::string(blitzFileName) + " file corrupt!");
    flag = *digit != 0;
    return;
  }
  // Asking comes before writing, so input that ends during the question leaves no "cBlitz" behind.
  ask();
  write();
}

// Constructing a flag reads the file or asks (`readOrAsk`).
void blitzFlag::askWhenMissing() { const blitzFlag setting; }

void blitzFlag::askWhenMissingAndRewrite() {
  const blitzFlag setting;
  // Rewriting turns a file such as "7x" into "1", so that it holds only "0" or "1".
  setting.write();
}

void blitzFlag::ask() {
  console& dialogue = console::active();
  dialogue.print("\n\nDo You plan to run this campaign with\n");
  dialogue.print("IL- 2: Cliffs of Dover- Blitz?\n");
  dialogue.print("(Type 'y' for Yes, 'n' for No)\n\n");
  char answer = dialogue.readChar();
  // Only lower-case 'y' and 'n' end the loop; 'Y' and every other character ask again.
  while (answer != 'y' && answer != 'n') {
    dialogue.print("\nPlease type 'y' or 'n'!\n");
    answer = dialogue.readChar();
  }
  flag = answer == 'y';
}

void blitzFlag::write() const { writeOneValue(blitzFileName, flag ? 1 : 0); }
