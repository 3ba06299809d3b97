#pragma once
// Whether GoogleTest can start a death test's child from where the test program
// lies. On POSIX the child is forked and always can. On Windows GoogleTest starts
// the test program anew through the system's narrow calls, by its path in the ANSI
// code page: from a folder whose name that code page cannot write
// ("Prüfung-Тест-测试" in any single code page) the child is never found. False
// then, with the reason in `whyNot`.
#include <string>

bool deathTestsCanStart(std::string& whyNot);

// What the test programs print, followed by the reason, when they leave their
// death tests out.
extern const char* const deathTestsLeftOut;
