#include "output/briefingWriter.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "campaign/report/progressReport.h"
#include "campaignRun.h"
#include "outputFixtures.h"

namespace {

// The eleven elements of the information part, each with its line end.
std::string infoPart(campaignWorld& world, int missionNumber) {
  return "[Info]\n<Name>\nInfo\n<Slide>\n\n<Caption>\nVornhold mission No. " + std::to_string(missionNumber) +
         "\n<Slide>\n\n<Caption>\n" + progressReport(world) + "\n";
}

template <typename kind>
kind served(const std::string& group, int ordinal, std::initializer_list<const char*> briefing) {
  kind aircraft = planeOf<kind>(group, "1");
  aircraft.groupOrdinal = ordinal;
  int slot = 0;
  for (const char* line : briefing) aircraft.briefingLines[slot++] = line;
  return aircraft;
}

}  // namespace

TEST(briefingWriter, anEmptyWorldGivesTheInformationPartAlone) {
  tempFolder folder;
  folder.write("campaignTime", campaignTimeText());
  campaignWorld world(absentMission);
  writeBriefing(world, 7);
  EXPECT_EQ(folder.read("VORNMission.briefing"), windowsLines(infoPart(world, 7)));
}

TEST(briefingWriter, oneSectionPerServedGroupInListOrderUpToTheFirstEmptySlot) {
  tempFolder folder;
  folder.write("campaignTime", campaignTimeText());
  folder.write("VORNMission.briefing", "an older briefing that is longer than the new one\n");
  campaignWorld world(absentMission);
  world.redFighters.addCopy(served<fighter>("F", 1, {"Mission: ESCORT", "Cover the bombers."}));
  world.redFighters.addCopy(served<fighter>("F", 0, {"Mission: ESCORT"}));             // no ordinal
  world.blueFighters.addCopy(served<fighter>("G", 9, {}));                             // no title
  world.redBombers.addCopy(served<bomber>("B", 5, {"Mission: STRIKE", "Line 1", "NoString", "Line 3"}));
  world.redBombers.addCopy(served<bomber>("C", 3, {"Mission: FREE FLIGHT", "\n\nYou will be flying unescorted!"}));
  jabo full = served<jabo>("J", 4, {});
  for (int k = 0; k < plane::briefingCapacity; ++k) full.briefingLines[k] = "Line " + std::to_string(k);
  world.blueJabos.addCopy(full);

  std::string sections =
      "[5]\n<Name>\nMission: STRIKE\n<Description>\nMission: STRIKE\nLine 1\n"
      "[3]\n<Name>\nMission: FREE FLIGHT\n<Description>\nMission: FREE FLIGHT\n\n\nYou will be flying unescorted!\n"
      "[4]\n<Name>\nLine 0\n<Description>\n";
  for (int k = 0; k < plane::briefingCapacity; ++k) sections += "Line " + std::to_string(k) + "\n";
  sections += "[1]\n<Name>\nMission: ESCORT\n<Description>\nMission: ESCORT\nCover the bombers.\n";

  writeBriefing(world, 12);
  EXPECT_EQ(folder.read("VORNMission.briefing"), windowsLines(infoPart(world, 12) + sections));
}

TEST(briefingWriterDeathTest, aBriefingThatCannotBeWrittenEndsTheProgramNamingItAndTheCause) {
  tempFolder folder;
  folder.write("campaignTime", campaignTimeText());
  std::filesystem::create_directory(folder.path() / "VORNMission.briefing");
  EXPECT_EXIT(
      {
        scriptedErrorConsole console("c\n");
        campaignWorld world(absentMission);
        writeBriefing(world, 1);
      },
      ::testing::ExitedWithCode(1), "VORNMission.briefing could not be written: .+\nPress 'c'");
  EXPECT_TRUE(std::filesystem::is_directory(folder.path() / "VORNMission.briefing"));
}
