/*
 * Holds the running program's form in one global, which starts as vornforge.
 */
#include "world/core/programForm.h"

namespace {
programForm runningForm = programForm::vornforge;
}

void setProgramForm(programForm form) { runningForm = form; }

programForm currentProgramForm() { return runningForm; }
