/*
 * Builds the briefing's progress report as one tab-aligned text. It adds a pending end message if
 * there is one, the date lines from a fresh campaignDate, and a Red/Blue table of unit counts
 * taken from the loaded world's lists. It ends with the condition lines of each side's production
 * sites, read from the shared industry store of the state file.
 */
#include "campaign/report/progressReport.h"

#include "campaign/clock/campaignDate.h"
#include "campaign/report/campaignEndMessage.h"
#include "mission/campaignWorld.h"
#include "platform/numberText.h"
#include "world/core/campaignFileNames.h"
#include "world/core/noString.h"
#include "world/core/substitutions.h"
#include "world/stores/industryStore.h"

namespace {

// With 11 characters per tab and the last stop at 4, a name of 0 to 10 characters gets 5 tabs, one
// of 25 gets 3, and one of 55 or more gets none.
constexpr std::size_t charactersPerTab = 11;
constexpr std::size_t lastTabStop = 4;

// The label carries its own tabs, so ("Ports:\t\t\t\t", 3, 5) yields the label, then 3, two tabs,
// 5 and a newline.
std::string balanceRow(const char* label, int red, int blue) {
  return label + formatInt(red) + "\t\t" + formatInt(blue) + "\n";
}

template <typename site>
std::string conditionLine(const site& productionSite) {
  // The cast truncates, so an intact fraction of 0.756 shows as 75%.
  const int percent = static_cast<int>(productionSite.intactFraction() * 100);
  return underscoresToBlanks(productionSite.name) + nameTabs(productionSite.name) + formatInt(percent) +
         "%\n";
}

// Factories are listed before subcontractors, and the side must match the string exactly; a side
// with no sites gives an empty string.
std::string conditionLines(const industryStore& industry, const std::string& side) {
  std::string lines;
  for (int i = 0; i < industry.factories.count(); ++i) {
    if (industry.factories.at(i).side == side) lines += conditionLine(industry.factories.at(i));
  }
  for (int i = 0; i < industry.subcontractors.count(); ++i) {
    if (industry.subcontractors.at(i).side == side) lines += conditionLine(industry.subcontractors.at(i));
  }
  return lines;
}

}  // namespace

std::string nameTabs(const std::string& siteName) {
  std::string tabs;
  // The size_t division rounds down before the loop starts.
  for (std::size_t n = siteName.size() / charactersPerTab; n <= lastTabStop; ++n) tabs += '\t';
  return tabs;
}

std::string progressReport(campaignWorld& world) {
  // The handle is kept so that the store stays alive while `industry` refers to it.
  const auto industryKept = industryStore::shared(stateFileName);
  const industryStore& industry = *industryKept;
  campaignDate date;

  std::string report;
  // The message is prepended with no separator of its own.
  if (campaignEndMessage != noString) report += campaignEndMessage;
  report += "Campaign time:\t" + date.text() + "\nCampaign has lasted:\t" + formatInt(date.daysElapsed()) +
            " days.";
  report += "\n\nBalance \nof power:\t\t\tRed:\t\tBlue:\n";
  report += balanceRow("Armor:\t\t\t\t", world.redTanks.count(), world.blueTanks.count());
  report += balanceRow("Artillery:\t\t\t\t", world.redArtillery.count(), world.blueArtillery.count());
  report += balanceRow("Radars:\t\t\t\t", world.redRadars.count(), world.blueRadars.count());
  report += balanceRow("Vehicles:\t\t\t\t", world.redVehiclects.count(), world.blueVehiclects.count());
  report += balanceRow("Ships:\t\t\t\t", world.redShips.count(), world.blueShips.count());
  report += balanceRow("Airfields:\t\t\t\t", world.redAirfields.count(), world.blueAirfields.count());
  report += balanceRow("Ports:\t\t\t\t", world.redPorts.count(), world.bluePorts.count());
  // Factories and subcontractors share one row, so 3 red factories and 2 red subcontractors show
  // as 5.
  report += balanceRow("Factories:\t\t\t", world.redFactories.count() + world.redSubcontractors.count(),
                       world.blueFactories.count() + world.blueSubcontractors.count());
  // The side strings are lowercase here, and they are compared exactly against each site's side.
  report += "\n\nRed factories condition:\n" + conditionLines(industry, "red");
  report += "\n\nBlue factories condition:\n" + conditionLines(industry, "blue");
  return report;
}
