/*
 * Prints what the world probe reports for one mission file. First comes a "name count" line for
 * each list of the campaign world. Then come the mission text's line and entry counts, and one
 * "index TAG N" line per distinct entry tag, in the order each tag first appears.
 */
#include "worldReport.h"

#include <ostream>

#include "mission/campaignWorld.h"
#include "mission/missionText.h"

namespace {

// Takes any list type that has a count() member.
template <typename list>
void printCount(std::ostream& out, const char* name, const list& entries) {
  out << name << " " << entries.count() << "\n";
}

void printWorld(std::ostream& out, const campaignWorld& world) {
  printCount(out, "red fighters", world.redFighters);
  printCount(out, "red bombers", world.redBombers);
  printCount(out, "red jabos", world.redJabos);
  printCount(out, "blue fighters", world.blueFighters);
  printCount(out, "blue bombers", world.blueBombers);
  printCount(out, "blue jabos", world.blueJabos);
  printCount(out, "red vehiclects", world.redVehiclects);
  printCount(out, "red tanks", world.redTanks);
  printCount(out, "red trains", world.redTrains);
  printCount(out, "red ships", world.redShips);
  printCount(out, "blue vehiclects", world.blueVehiclects);
  printCount(out, "blue tanks", world.blueTanks);
  printCount(out, "blue trains", world.blueTrains);
  printCount(out, "blue ships", world.blueShips);
  printCount(out, "red factories", world.redFactories);
  printCount(out, "red subcontractors", world.redSubcontractors);
  printCount(out, "blue factories", world.blueFactories);
  printCount(out, "blue subcontractors", world.blueSubcontractors);
  printCount(out, "red airfields", world.redAirfields);
  printCount(out, "red ports", world.redPorts);
  printCount(out, "blue airfields", world.blueAirfields);
  printCount(out, "blue ports", world.bluePorts);
  printCount(out, "red artillery", world.redArtillery);
  printCount(out, "red radars", world.redRadars);
  printCount(out, "blue artillery", world.blueArtillery);
  printCount(out, "blue radars", world.blueRadars);
}

// Entries by tag, in the order each tag first appears.
void printIndex(std::ostream& out, const missionText& text) {
  out << "lines " << text.lines.count() << "\n";
  out << "entries " << text.entryTag.count() << "\n";
  // For each position, the scan first checks whether its tag came earlier and skips it if so. Only
  // a tag's first occurrence prints, and its count runs from there to the end. Tags A, B, A give
  // "index A 2" then "index B 1". The cost grows with the square of the entry count.
  for (int k = 0; k < text.entryTag.count(); ++k) {
    const std::string& tag = text.entryTag.at(k);
    bool seenBefore = false;
    for (int earlier = 0; earlier < k && !seenBefore; ++earlier) {
      seenBefore = text.entryTag.at(earlier) == tag;
    }
    if (seenBefore) continue;
    int count = 0;
    for (int later = k; later < text.entryTag.count(); ++later) {
      if (text.entryTag.at(later) == tag) ++count;
    }
    out << "index " << tag << " " << count << "\n";
  }
}

}  // namespace

void reportWorld(const std::string& missionFile, std::ostream& out) {
  {
    const campaignWorld world(missionFile);
    printWorld(out, world);
  }
  const missionText text(missionFile);
  printIndex(out, text);
}
