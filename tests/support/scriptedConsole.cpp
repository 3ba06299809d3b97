/*
 * Each console makes its wrapped console the active one when built and clears the active console
 * when destroyed, with output kept as text or sent to standard error.
 */
#include "support/scriptedConsole.h"

#include <iostream>

scriptedConsole::scriptedConsole(const std::string& answers)
    : input(answers), wrapped(input, output) {
  console::setActive(&wrapped);
}

scriptedConsole::scriptedConsole(const std::string& answers, unsigned answersCodePage)
    : input(answers), wrapped(input, output, answersCodePage) {
  console::setActive(&wrapped);
}

scriptedConsole::~scriptedConsole() { console::setActive(nullptr); }

scriptedErrorConsole::scriptedErrorConsole(const std::string& answers)
    : input(answers), wrapped(input, std::cerr) {
  console::setActive(&wrapped);
}

scriptedErrorConsole::~scriptedErrorConsole() { console::setActive(nullptr); }
