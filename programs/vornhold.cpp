// Vornhold: evaluates the flown mission and writes the next one in the working
// folder. No arguments.
#include "nextmission/vornholdRoad.h"
#include "platform/programExit.h"
#include "world/core/programForm.h"

int main() {
  setProgramForm(programForm::vornhold);
  return runToTheEnd(runVornhold);
}
