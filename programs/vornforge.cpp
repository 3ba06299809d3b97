// Vornforge: sets a campaign up in the working folder. No arguments.
#include "setup/vornforgeRoad.h"
#include "platform/programExit.h"
#include "world/core/programForm.h"

int main() {
  setProgramForm(programForm::vornforge);
  return runToTheEnd(runVornforge);
}
