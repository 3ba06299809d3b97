// The mission's "player" line and the flight and place it gives the pilot.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "campaign/pilot/pilot.h"
#include "support/pilotFixtures.h"
#include "support/tempFolder.h"

// The expected lines encode the rule: the squadron digit is the character after the '.' ('0' when
// there is none or it is no digit), then the flight and slot of the rank index within flights as
// large as the largest one. Rank 9 in flights of 4 gives 9/4=2 and 9%4=1, so ".021", flight 3,
// place 2. An index beyond the living aircraft falls back to the last one: with 10 of 16 lost, 6
// remain, rank 6 becomes 5, giving ".011".
TEST(playerLine, theRankChoosesTheAircraftInFlightsOfTheLargestFlightsSize) {
  const struct {
    const char* what;
    const char* squadron;
    const char* group;  // the group's name in "planes.dat"
    std::vector<int> flights;
    std::vector<std::pair<int, int>> lost;  // flight, slot
    const char* rankIndex;
    const char* line;
    int flightNumber, flightPosition;
  } cases[] = {
      {"four full flights, rank 6", "GroupA.01", "GroupA.01", {4, 4, 4, 4}, {}, "6", "  player GroupA.012", 2, 3},
      {"the highest rank leads", "GroupA.01", "GroupA.01", {4, 4, 4, 4}, {}, "0", "  player GroupA.000", 1, 1},
      {"rank 1", "GroupA.01", "GroupA.01", {4, 4, 4, 4}, {}, "1", "  player GroupA.001", 1, 2},
      {"rank 9", "GroupA.01", "GroupA.01", {4, 4, 4, 4}, {}, "9", "  player GroupA.021", 3, 2},
      {"three aircraft: the last one", "GroupA.01", "GroupA.01", {3, 0, 0, 0}, {}, "6", "  player GroupA.002", 1, 3},
      {"uneven flights count as full", "GroupA.01", "GroupA.01", {2, 4, 3, 0}, {}, "4", "  player GroupA.010", 2, 1},
      {"losses lower the count, not the flight size", "GroupA.01", "GroupA.01", {4, 4, 4, 4},
       {{0, 0}, {0, 1}, {1, 3}, {2, 0}, {2, 1}, {2, 2}, {2, 3}, {3, 0}, {3, 1}, {3, 2}}, "6",
       "  player GroupA.011", 2, 2},
      {"the squadron digit", "GroupB.31", "GroupB.31", {4, 4, 0, 0}, {}, "2", "  player GroupB.302", 1, 3},
      {"a squadron without a '.'", "GroupC", "GroupC", {4, 0, 0, 0}, {}, "6", "  player GroupC.003", 1, 4},
      {"no digit after the '.'", "GroupD.x1", "GroupD.x1", {2, 0, 0, 0}, {}, "0", "  player GroupD.000", 1, 1},
      {"nothing after the '.'", "GroupE.", "GroupE.", {2, 0, 0, 0}, {}, "1", "  player GroupE.001", 1, 2},
      {"a rank index below the table", "GroupA.01", "GroupA.01", {4, 4, 4, 4}, {}, "-2", "  player GroupA.000", 1, 1},
      {"a rank index far beyond the table", "GroupA.01", "GroupA.01", {4, 4, 0, 0}, {}, "2147483647",
       "  player GroupA.013", 2, 4},
      {"no group of that name", "Nobody.21", "GroupA.01", {4, 4, 4, 4}, {}, "6", "  player Nobody.200", 1, 1},
      {"no living aircraft", "GroupA.01", "GroupA.01", {2, 0, 0, 0}, {{0, 0}, {0, 1}}, "6",
       "  player GroupA.000", 1, 1},
      {"no used slot", "GroupA.01", "GroupA.01", {0, 0, 0, 0}, {}, "6", "  player GroupA.000", 1, 1},
  };
  // Each case runs in its own temporary folder, so no case sees another's stores or log book.
  for (const auto& c : cases) {
    tempFolder folder;
    airGroupStore groups;
    groupFixture group;
    group.name = c.group;
    for (int f = 0; f < 4; ++f) group.flights[f] = c.flights[f];
    // A group named "Before" comes first, so the group under test sits at index 1, and a squadron
    // name that matches only "Before" cannot be confused with it.
    addGroup(groups, {"Before", "Spitfire", "red", 0, 0, false, {1, 0, 0, 0}});
    addGroup(groups, group);
    // Losses are marked after addGroup and before write, so they reach the written store.
    for (const auto& [flight, slot] : c.lost) groups.rosters.get(1)->destroyed[flight][slot] = true;
    groups.write();
    logBookFields fields;
    fields.squadron = c.squadron;
    fields.rankIndex = c.rankIndex;
    folder.write("ranks", britishRanks);
    folder.write("pilotLogBook", logBookText(fields));
    pilot record;
    record.read("VORNMission.state");
    EXPECT_EQ(record.playerLine(), c.line) << c.what;
    EXPECT_EQ(record.flightNumber(), c.flightNumber) << c.what;
    EXPECT_EQ(record.flightPosition(), c.flightPosition) << c.what;
  }
}

// Only a message that is exactly the notice, trailing blank included, clears the line and gives
// flight 0; the same words without the blank, or after another notice, still give the normal line
// and flight 1.
TEST(playerLine, theNoticeOfNoPlanesLeftGivesNoLineAndNoFlight) {
  const struct {
    const char* message;
    const char* line;
    int flightNumber;
  } cases[] = {
      {"No planes or no airfields left. ", "", 0},
      {"No planes or no airfields left.", "  player GroupA.003", 1},
      {"You have been relocated to another squadron! No planes or no airfields left. ", "  player GroupA.003", 1},
  };
  // The store, ranks and log book are rebuilt for each message, so only the message differs
  // between cases.
  for (const auto& c : cases) {
    tempFolder folder;
    airGroupStore groups;
    addGroup(groups, {"GroupA.01", "Spitfire", "red", 0, 0});
    groups.write();
    logBookFields fields;
    fields.squadron = "GroupA.01";
    fields.message = c.message;
    folder.write("ranks", britishRanks);
    folder.write("pilotLogBook", logBookText(fields));
    pilot record;
    record.read("VORNMission.state");
    EXPECT_EQ(record.playerLine(), c.line) << c.message;
    EXPECT_EQ(record.flightNumber(), c.flightNumber) << c.message;
  }
}
