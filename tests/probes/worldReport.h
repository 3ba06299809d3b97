#pragma once
// What the world probe prints for a mission file: one line per list of the
// campaign world ("red fighters 12") and the mission text's index entries by tag.
#include <iosfwd>
#include <string>

// Loads the world from the mission exactly as the programs do (questions on the
// active console, missing ".dat" files written in the working folder), then
// indexes the mission, and prints both.
void reportWorld(const std::string& missionFile, std::ostream& out);
