// Loads the campaign world from a mission file exactly as the programs do (console
// questions answered from standard input, missing ".dat" files written in the
// working folder) and prints the size of every list of the world and the number
// of index entries of the mission text by tag: a check of a real mission from the
// command line.
#include <filesystem>
#include <fstream>
#include <iostream>

#include "worldReport.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: worldprobe MISSION-FILE\n";
    return 2;
  }
  // A mission that cannot be read would pass for an empty world; so would a folder,
  // which some systems open as a file without lines.
  std::error_code error;
  if (!std::filesystem::is_regular_file(argv[1], error) || !std::ifstream(argv[1])) {
    std::cerr << "worldprobe: cannot open " << argv[1] << "\n";
    return 1;
  }
  reportWorld(argv[1], std::cout);
  return 0;
}
