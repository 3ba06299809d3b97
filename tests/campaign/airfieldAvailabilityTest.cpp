/*
 * Checks which planes markUnavailablePlanes grounds because of the airfields near their groups.
 * writeSites and writeGroups build the facility and air-group stores in a fresh temporary folder,
 * campaignWorld loads them, and availability reads back one flag per plane for each group. The
 * program form changes how the distance to an airfield is measured, so formGuard sets it for a
 * block and puts Vornforge back afterwards.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "airGroupFixture.h"
#include "campaign/groundWar/airfieldAvailability.h"
#include "mission/campaignWorld.h"
#include "mission/missionText.h"
#include "support/scriptedConsole.h"
#include "support/tempFolder.h"
#include "world/core/programForm.h"
#include "world/stores/facilityStore.h"

namespace {

// Resets to Vornforge on leaving the block, so tests that run later start in the default form.
struct formGuard {
  explicit formGuard(programForm form) { setProgramForm(form); }
  ~formGuard() { setProgramForm(programForm::vornforge); }
};

struct siteShape {
  const char* kind;  // "airfield" or "port"
  const char* side;
  const char* destroyed;  // one character per building
  double x = 50000;       // building 0; the others stand 20 km further east each
};

void writeSites(const std::vector<siteShape>& sites) {
  facilityStore store;
  for (const siteShape& shape : sites) {
    // Any kind other than "port" makes an airfield.
    facility* site = std::string(shape.kind) == "port"
                         ? static_cast<facility*>(store.ports.get(store.ports.addCopy(port())))
                         : store.airfields.get(store.airfields.addCopy(airfield()));
    site->side = shape.side;
    // Sites are numbered by how many exist so far, so the first site becomes "Airfield_1" or
    // "Port_1" and the next one gets 2.
    site->name = std::string(shape.kind == std::string("port") ? "Port_" : "Airfield_") +
                 std::to_string(store.airfields.count() + store.ports.count());
    for (int b = 0; b < 4; ++b) {
      site->buildingNames[b] = site->name + "_" + std::to_string(b);
      site->buildingX[b] = shape.x + 20000.0 * b;
      site->buildingY[b] = 50000;
      site->buildingDestroyed[b] = shape.destroyed[b] == '1';
    }
  }
  store.write();
}

// Appends flags in list order, so a group's flags come red fighters first and blue jabos last.
template <typename planeKind, int step>
void collect(const ptrList<planeKind, step>& planes, const std::string& name, std::string& flags) {
  for (int i = 0; i < planes.count(); ++i) {
    if (planes.at(i).groupName == name) flags += planes.at(i).available ? '1' : '0';
  }
}

// The available flags of the group's planes in the world, '1' or '0' each.
std::string availability(const campaignWorld& world, const std::string& name) {
  std::string flags;
  collect(world.redFighters, name, flags);
  collect(world.redBombers, name, flags);
  collect(world.redJabos, name, flags);
  collect(world.blueFighters, name, flags);
  collect(world.blueBombers, name, flags);
  collect(world.blueJabos, name, flags);
  return flags;
}

// Per group "<name>:<flags>" after one pass, joined by blanks.
std::string groundedAfter(const std::vector<siteShape>& sites, const std::vector<groupEntry>& groups) {
  tempFolder folder;
  scriptedConsole script;
  writeSites(sites);
  writeGroups(groups);
  campaignWorld world("VORNMission.state");
  markUnavailablePlanes(world, missionText("VORNMission.state"));
  std::string result;
  for (const groupEntry& g : groups)
    result += (result.empty() ? "" : " ") + g.name + ":" + availability(world, g.name);
  return result;
}

// One flight of two living slots, so each group expects two flags, such as "11".
groupEntry group(const char* name, const char* side, double x, const char* cls = "fighter") {
  return groupEntry{name, "Model", side, {"00"}, -1, false, x, 50000, cls};
}

}  // namespace

// The cases pin the range and the sides. Red groups 999 m away (50999 and 49001) are grounded,
// while one exactly 1000 m away (51000) is not. A destroyed airfield grounds its own side, and a
// standing one grounds the other side; "1110" still counts as standing. Neither ports nor an
// airfield of another side ground anyone. A destroyed "R1" at the airfield leaves a living "R1" 40
// km away flying.
TEST(markUnavailablePlanes, groundsPlanesAtLostAirfieldsOfBothSides) {
  const struct {
    const char* label;
    std::vector<siteShape> sites;
    std::vector<groupEntry> groups;
    const char* expected;
  } cases[] = {
      {"a destroyed red airfield grounds red groups within 1000 m",
       {{"airfield", "red", "1111"}},
       {group("R1", "red", 50999), group("R2", "red", 51000, "bomber"), group("R3", "red", 49001, "jabo"),
        group("B1", "blue", 50000)},
       "R1:00 R2:11 R3:00 B1:11"},
      {"a destroyed blue airfield grounds blue groups",
       {{"airfield", "blue", "1111"}},
       {group("B1", "blue", 50500, "bomber"), group("R1", "red", 50500)},
       "B1:00 R1:11"},
      {"a standing blue airfield grounds red groups there",
       {{"airfield", "blue", "0000"}},
       {group("R1", "red", 50000), group("B1", "blue", 50000)},
       "R1:00 B1:11"},
      {"a standing red airfield grounds blue groups there",
       {{"airfield", "red", "1110"}},
       {group("B1", "blue", 50000, "jabo"), group("R1", "red", 50000)},
       "B1:00 R1:11"},
      {"an airfield of neither side grounds nobody",
       {{"airfield", "NoString", "1111"}},
       {group("R1", "red", 50000), group("B1", "blue", 50000)},
       "R1:11 B1:11"},
      {"ports never ground",
       {{"port", "red", "1111"}, {"port", "blue", "0000"}},
       {group("R1", "red", 50000), group("B1", "blue", 50000)},
       "R1:11 B1:11"},
      {"a destroyed group's start point does not count for its name",
       {{"airfield", "red", "1111"}},
       {groupEntry{"R1", "Model", "red", {"11"}, -1, true, 50000, 50000}, group("R1", "red", 90000)},
       "R1:11 R1:11"},
  };
  for (const auto& c : cases) EXPECT_EQ(groundedAfter(c.sites, c.groups), c.expected) << c.label;
}

// Building 0 is at x 50000 and building 2, the first standing one, is at 90000. Vornforge measures
// from building 0, so AtFirst is grounded; Vornhold measures from building 2, so AtThird is
// grounded instead.
TEST(markUnavailablePlanes, measuresFromTheFirstStandingBuildingOnlyInVornhold) {
  // A red airfield with buildings 0 and 1 destroyed; building 2 stands 40 km east of building 0.
  const std::vector<siteShape> sites = {{"airfield", "red", "1100"}};
  const std::vector<groupEntry> groups = {group("AtFirst", "blue", 50000), group("AtThird", "blue", 90000)};
  {
    formGuard form(programForm::vornforge);
    EXPECT_EQ(groundedAfter(sites, groups), "AtFirst:00 AtThird:11");
  }
  {
    formGuard form(programForm::vornhold);
    EXPECT_EQ(groundedAfter(sites, groups), "AtFirst:11 AtThird:00");
  }
}
