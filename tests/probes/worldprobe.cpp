// Loads the campaign world from a mission file exactly as the programs do (console
// questions answered from standard input, missing ".dat" files written in the
// working folder) and prints the size of every list of the world and the number
// of index entries of the mission text by tag: a check of a real mission from the
// command line.
#include <iostream>
#include <string>
#include <vector>

#include "platform/programArguments.h"
#include "platform/textFile.h"
#include "worldReport.h"

int main(int argc, char** argv) {
  const std::vector<std::string> arguments = programArguments(argc, argv);
  if (arguments.size() != 2) {
    std::cerr << "usage: worldprobe MISSION-FILE\n";
    return 2;
  }
  // A mission that cannot be read would pass for an empty world; so would a folder,
  // which some systems open as a file without lines.
  const std::string& mission = arguments[1];
  std::string cause;
  if (!regularFileOpens(mission, cause)) {
    std::cerr << "worldprobe: cannot open " << mission << "\n";
    return 1;
  }
  reportWorld(mission, std::cout);
  return 0;
}
