/*
 * Checks the roster's slot rules, keyNumber and lastRoadPoint: a flight or a road ends just before
 * its first unused entry, a flight is alive while a used slot stands, and keyNumber reads the
 * digits after a key word.
 */
#include "world/objects/airGroupRoster.h"

#include <gtest/gtest.h>

#include "world/objects/lastRoadPoint.h"

TEST(airGroupRoster, aFlightEndsAtItsFirstUnusedSlot) {
  airGroupRoster roster;
  EXPECT_EQ(roster.lastSlotFlight0(), -1);
  EXPECT_EQ(roster.flightAlive0(), 0);

  for (auto& slot : roster.aircraft[1]) slot = "a";
  EXPECT_EQ(roster.lastSlotFlight1(), 9);

  // Slots behind the first unused one do not count, whatever they hold.
  for (auto& slot : roster.aircraft[2]) slot = "b";
  // An unused slot at index 4 ends flight 2 at 3, though slots 5 to 9 still hold "b".
  roster.aircraft[2][4] = noString;
  EXPECT_EQ(roster.lastSlotFlight2(), 3);
  EXPECT_EQ(roster.lastSlotFlight3(), -1);
  EXPECT_EQ(roster.lastSlot(4), -1);
}

TEST(airGroupRoster, aFlightIsAliveWhileAUsedSlotIsNotDestroyed) {
  airGroupRoster roster;
  roster.aircraft[0][0] = "1";
  roster.aircraft[0][1] = "2";
  EXPECT_EQ(roster.flightAlive0(), 1);
  roster.destroyed[0][0] = true;
  EXPECT_EQ(roster.flightAlive0(), 1);
  roster.destroyed[0][1] = true;
  roster.destroyed[0][2] = false;  // beyond the used slots
  EXPECT_EQ(roster.flightAlive0(), 0);
  EXPECT_EQ(roster.flightAlive3(), 0);
}

TEST(airGroupRoster, theKeyNumberIsTheNumberBehindTheKey) {
  const struct {
    const char* word;
    int expected;
  } cases[] = {
      {"Flight0", 0}, {"Flight3", 3}, {"Skill12", 12}, {"Skill3", 3},  {"Skill", -1},
      {"Aging", -1},  {"Aging7", 7},  {"Skin", -1},    {"Skin25", 25}, {"Serial", -1},
      {"Serial39", 39}, {"Skill40", 40}, {"Class", 0}, {"Flight", 0},  {"Skillx", 0},
  };
  // A bare Skill, Aging, Skin or Serial gives -1, while a bare Flight or Class and a tail that is
  // not digits give 0.
  for (const auto& c : cases) EXPECT_EQ(airGroupRoster::keyNumber(c.word), c.expected) << c.word;
}

TEST(lastRoadPoint, theRoadEndsBeforeItsFirstUnsetPoint) {
  road points;
  EXPECT_EQ(lastRoadPoint(points), -1);
  for (int p = 0; p < road::capacity; ++p) points[p].x = p + 1;
  EXPECT_EQ(lastRoadPoint(points), 199);
  // Clearing point 5 ends the road at 4, whatever follows it.
  points[5] = roadPoint();
  EXPECT_EQ(lastRoadPoint(points), 4);
}
