#pragma once
// The actors that landed in the flown mission: the first word of every line of
// "kill.log" that contains "Landed", in file order, duplicates kept. An aircraft
// whose actor landed is not counted as lost.
#include <string>

#include "world/core/ptrList.h"

class landedActors {
 public:
  // Fills the list through `read`.
  landedActors();
  landedActors(const landedActors&) = delete;
  landedActors& operator=(const landedActors&) = delete;

  // Appends from "kill.log"; a missing log adds nothing.
  void read();

  // True when the name contains one of the listed words as a substring. A
  // "Landed" line that begins with a blank lists the empty word, which names no
  // actor: it matches nothing, so that it excuses no aircraft.
  bool contains(const std::string& name) const;

  textList<15> words;
};
