// The campaign progress report at the head of every briefing.
#include <gtest/gtest.h>

#include <string>

#include "campaign/report/campaignEndMessage.h"
#include "campaign/report/progressReport.h"
#include "mission/campaignWorld.h"
#include "support/scriptedConsole.h"
#include "support/tempFolder.h"
#include "world/stores/industryStore.h"

namespace {

// Adds count default-built copies, so only each list's length reaches the report.
template <typename element, int step>
void addElements(ptrList<element, step>& list, int count) {
  for (int i = 0; i < count; ++i) list.addCopy(element());
}

// The world's lists with counts of their own; trains and aircraft are not shown.
void fillWorld(campaignWorld& world) {
  // Each count appears in balanceAndConditions, such as red armor 3 against blue 1. A list left
  // unfilled reads 0, as blue vehicles do.
  addElements(world.redTanks, 3);
  addElements(world.blueTanks, 1);
  addElements(world.redArtillery, 1);
  addElements(world.blueArtillery, 2);
  addElements(world.blueRadars, 1);
  addElements(world.redVehiclects, 12);
  addElements(world.blueShips, 4);
  addElements(world.redAirfields, 2);
  addElements(world.blueAirfields, 1);
  addElements(world.bluePorts, 1);
  // The Factories row adds factories and subcontractors: red 2 + 1 = 3, blue 0 + 1 = 1.
  addElements(world.redFactories, 2);
  addElements(world.redSubcontractors, 1);
  addElements(world.blueSubcontractors, 1);
  addElements(world.redTrains, 5);
  addElements(world.blueFighters, 5);
}

// Builds a factory or subcontractor record with its first destroyedBuildings buildings flagged as
// lost.
template <typename site>
site productionSite(const std::string& name, const std::string& side, int destroyedBuildings) {
  site record;
  record.name = name;
  record.side = side;
  for (int b = 0; b < destroyedBuildings; ++b) record.buildingDestroyed[b] = true;
  return record;
}

// The expected percentages fit four buildings a site: one lost leaves 75%, two 50%, four 0%.
// Factory_3, with side NoString, appears under neither heading, and underscores in names print as
// spaces.
void writeIndustry() {
  industryStore industry;
  industry.factories.addCopy(productionSite<factory>("Factory_2", "red", 1));
  industry.factories.addCopy(productionSite<factory>("Factory_3", "NoString", 0));
  industry.factories.addCopy(productionSite<factory>("Factory_10_of_the_Midlands", "red", 2));
  industry.subcontractors.addCopy(productionSite<subcontractor>("Subcontractor_1", "red", 0));
  industry.subcontractors.addCopy(productionSite<subcontractor>("Subcontractor_4", "blue", 4));
  industry.write();
}

// The start is Sat Sep 7 08:00:00 1940.
std::string campaignTimeAfter(long long seconds) {
  // The first line moves by the given seconds while the second stays at the start; the lines after
  // those stay fixed.
  return std::to_string(715852800LL + seconds) + "\n715852800\n1\n0\n250\n92\n";
}

// Each condition line pads its name with nameTabs: "Factory 2" has 9 characters and gets five
// tabs, "Factory 10 of the Midlands" has 26 and gets three.
const std::string balanceAndConditions =
    "\n\nBalance \nof power:\t\t\tRed:\t\tBlue:\n"
    "Armor:\t\t\t\t3\t\t1\n"
    "Artillery:\t\t\t\t1\t\t2\n"
    "Radars:\t\t\t\t0\t\t1\n"
    "Vehicles:\t\t\t\t12\t\t0\n"
    "Ships:\t\t\t\t0\t\t4\n"
    "Airfields:\t\t\t\t2\t\t1\n"
    "Ports:\t\t\t\t0\t\t1\n"
    "Factories:\t\t\t3\t\t1\n"
    "\n\nRed factories condition:\n"
    "Factory 2\t\t\t\t\t75%\n"
    "Factory 10 of the Midlands\t\t\t50%\n"
    "Subcontractor 1\t\t\t\t100%\n"
    "\n\nBlue factories condition:\n"
    "Subcontractor 4\t\t\t\t0%\n";

class progressReportTest : public ::testing::Test {
 protected:
  // campaignEndMessage is global, so resetting it keeps a message set in one test from opening the
  // next report.
  void TearDown() override { campaignEndMessage = "NoString"; }
};

}  // namespace

TEST_F(progressReportTest, givesTheDateTheBalanceOfPowerAndEverySitesCondition) {
  tempFolder folder;
  folder.write("empty.mis", "[MAIN]\n");
  campaignWorld world("empty.mis");
  fillWorld(world);
  writeIndustry();
  // Three days and two hours after the start, the clock reads Tue Sep 10 10:00 and the lasted line
  // counts only the three whole days.
  folder.write("campaignTime", campaignTimeAfter(3 * 86400 + 2 * 3600));
  scriptedConsole script;
  EXPECT_EQ(
      progressReport(world),
      "Campaign time:\tTue Sep 10 10:00:00 1940\n\nCampaign has lasted:\t3 days." + balanceAndConditions);
  // Building the report prints nothing to the console.
  EXPECT_EQ(script.printed(), "");
}

TEST_F(progressReportTest, opensWithTheEndOfCampaignMessageWhenThereIsOne) {
  tempFolder folder;
  folder.write("empty.mis", "[MAIN]\n");
  campaignWorld world("empty.mis");
  fillWorld(world);
  writeIndustry();
  folder.write("campaignTime", campaignTimeAfter(0));
  EXPECT_EQ(campaignEndMessage, "NoString");
  campaignEndMessage = "You have been killed. Your campaign and Your log book are reset!\n\n";
  // The message goes first, verbatim, ahead of the time line; a single-digit day is padded to two
  // places, as in "Sep  7".
  EXPECT_EQ(progressReport(world),
            "You have been killed. Your campaign and Your log book are reset!\n\n"
            "Campaign time:\tSat Sep  7 08:00:00 1940\n\nCampaign has lasted:\t0 days." +
                balanceAndConditions);
}

TEST_F(progressReportTest, withoutProductionSitesBothSidesHaveOnlyTheirHeadings) {
  tempFolder folder;
  folder.write("empty.mis", "[MAIN]\n");
  campaignWorld world("empty.mis");
  folder.write("campaignTime", campaignTimeAfter(86400));
  const std::string report = progressReport(world);
  // With no lists filled and no industry written, every balance row reads 0 and neither heading is
  // followed by a site.
  const std::string tail =
      "Factories:\t\t\t0\t\t0\n\n\nRed factories condition:\n\n\nBlue factories condition:\n";
  ASSERT_GE(report.size(), tail.size());
  EXPECT_EQ(report.substr(report.size() - tail.size()), tail);
}

TEST(nameTabs, oneTabForEachWholeNumberFromTheLengthOverElevenUpToFour) {
  const struct {
    std::size_t length;
    const char* tabs;
  } cases[] = {{0, "\t\t\t\t\t"}, {9, "\t\t\t\t\t"}, {10, "\t\t\t\t\t"}, {11, "\t\t\t\t"},
               {21, "\t\t\t\t"},  {22, "\t\t\t"},    {43, "\t\t"},       {44, "\t"},
               {54, "\t"},        {55, ""},          {200, ""}};
  // The tab count is five minus the length divided by eleven, never below zero: 21 gives 5 - 1 = 4
  // tabs, 44 gives 5 - 4 = 1, and 55 or more gives none.
  for (const auto& c : cases) EXPECT_EQ(nameTabs(std::string(c.length, 'x')), c.tabs) << c.length;
}
