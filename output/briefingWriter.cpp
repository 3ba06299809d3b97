/*
 * Gathers the whole briefing as a list of text elements and hands it to `writeSimulatorFile` only
 * at the end. The list holds the fixed Info part with two slides, the mission title and the
 * progress report, then the served air groups of the six plane lists in a fixed order.
 */
#include "output/briefingWriter.h"

#include "campaign/report/progressReport.h"
#include "mission/campaignWorld.h"
#include "mission/simulatorFile.h"
#include "platform/numberText.h"
#include "world/core/campaignFileNames.h"

namespace {

template <typename list>
void addServedGroups(const list& planes, textList<20>& elements) {
  for (int i = 0; i < planes.count(); ++i) {
    const plane& aircraft = planes.at(i);
    const int last = aircraft.lastBriefingLine();
    // A group counts as served only when it has a nonzero ordinal and at least one briefing line;
    // any other group adds nothing.
    if (aircraft.groupOrdinal == 0 || last == -1) continue;
    elements.addCopy("[" + formatInt(aircraft.groupOrdinal) + "]");
    elements.addCopy("<Name>");
    elements.addCopy(aircraft.briefingLines[0]);
    elements.addCopy("<Description>");
    for (int k = 0; k <= last; ++k) elements.addCopy(aircraft.briefingLines[k]);
  }
}

}  // namespace

std::string missionTitle(int missionNumber) { return "Vornhold mission No. " + formatInt(missionNumber); }

void writeBriefing(campaignWorld& world, int missionNumber) {
  textList<20> elements;
  for (const char* element : {"[Info]", "<Name>", "Info", "<Slide>", "", "<Caption>"}) elements.addCopy(element);
  elements.addCopy(missionTitle(missionNumber));
  for (const char* element : {"<Slide>", "", "<Caption>"}) elements.addCopy(element);
  elements.addCopy(progressReport(world));

  addServedGroups(world.redBombers, elements);
  addServedGroups(world.blueBombers, elements);
  addServedGroups(world.redJabos, elements);
  addServedGroups(world.blueJabos, elements);
  addServedGroups(world.redFighters, elements);
  addServedGroups(world.blueFighters, elements);

  writeSimulatorFile(briefingFileName, elements);
}
