// The generated template that the benchmark loads gives a world of every kind of
// list, so that the benchmark measures the whole load.
#include <gtest/gtest.h>

#include "generatedTemplate.h"
#include "mission/campaignWorld.h"
#include "mission/missionText.h"
#include "support/scriptedConsole.h"
#include "support/tempFolder.h"

TEST(generatedTemplate, loadsIntoAWorldWithEverySiteItDescribes) {
  tempFolder folder;
  // The counts that generateTemplate returns for size 1 are what its text describes, and each of
  // the world's kinds is summed over both sides to match them.
  const generatedTemplate made = generateTemplate(1);
  folder.write("template.mis", made.text);
  scriptedConsole script(made.answers);
  const campaignWorld world("template.mis");
  EXPECT_EQ(world.redFactories.count() + world.blueFactories.count(), made.factories);
  EXPECT_EQ(world.redSubcontractors.count() + world.blueSubcontractors.count(), made.subcontractors);
  EXPECT_EQ(world.redAirfields.count() + world.blueAirfields.count(), made.airfields);
  EXPECT_EQ(world.redPorts.count() + world.bluePorts.count(), made.ports);
  EXPECT_EQ(world.redArtillery.count() + world.blueArtillery.count(), made.artillery);
  EXPECT_EQ(world.redRadars.count() + world.blueRadars.count(), made.radars);
  const int planes = world.redFighters.count() + world.redBombers.count() + world.blueFighters.count() +
                     world.blueBombers.count();
  // Each generated air group is expected to give seven planes across the fighter and bomber lists.
  EXPECT_EQ(planes, made.airGroups * 7);
  // Integer division comes first: for example, 10 columns give 10 / 4 * 5 = 10 tanks.
  EXPECT_EQ(world.redTanks.count() + world.blueTanks.count(), made.columns / 4 * 5);

  const missionText text("template.mis");
  int siteBuildings = 0;
  for (int k = 0; k < text.entryLine.count(); ++k) {
    // at() returns a reference here, while the campaign world tests copy with copyAt.
    const std::string& line = text.lines.at(text.entryLine.at(k));
    if (line.find("Bicycle") != std::string::npos || line.find("Fordson_N") != std::string::npos ||
        line.find("Unic_P107") != std::string::npos) {
      ++siteBuildings;
    }
  }
  // Four marker lines for each site, the same rule that gives 16 for the four sites of the world
  // template.
  EXPECT_EQ(siteBuildings, 4 * (made.factories + made.subcontractors + made.airfields + made.ports));
}
