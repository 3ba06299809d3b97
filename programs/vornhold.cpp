// Vornhold: evaluates the flown mission and writes the next one in the working
// folder. No arguments.
#include "nextmission/vornholdRoad.h"
#include "world/programForm.h"

int main() {
  setProgramForm(programForm::vornhold);
  return runVornhold();
}
