// Vornforge: sets a campaign up in the working folder. No arguments.
#include "setup/vornforgeRoad.h"
#include "world/core/programForm.h"

int main() {
  setProgramForm(programForm::vornforge);
  return runVornforge();
}
