#pragma once
// Which program is running. A few shared operations behave differently in
// Vornhold (the position of an airfield or port, the mission's map line, the
// check of the player's squadron); each program sets its form once at start,
// and tests set either form in one binary.
enum class programForm { vornforge, vornhold };

void setProgramForm(programForm form);
programForm currentProgramForm();
