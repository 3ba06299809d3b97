/*
 * Checks three helpers that take event-log text apart: the bracketed actor name, the flight and
 * slot digits at the end of an aircraft name, and a line's first word.
 */
#include <gtest/gtest.h>

#include "nextmission/killLogLine.h"

// The name runs from three characters after the first '[' up to the next ']' after that bracket. A
// ']' before the bracket is passed over, and a missing ']' gives an empty name. In "[0]" the
// start, index 3, already lies past the ']' at index 2, so the name is empty.
TEST(killLogLine, theActorNameBeginsThreeCharactersAfterTheFirstBracket) {
  const struct {
    const char* line;
    const char* name;
  } cases[] = {
      {"12:00 [0:W_RAF_1.0100] shot down by [0:W_LW_2.0100]", "W_RAF_1.0100"},
      {"[0:Static2]", "Static2"},
      {"x]y [0:Chief1] z", "Chief1"},
      {"[0:a]", "a"},
      {"[0:]", ""},
      {"[0]", ""},
      {"[]", ""},
      {"[0:name", ""},
      {"]0:name[", ""},
      {"no brackets", ""},
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(actorNameOf(c.line), c.name) << c.line;
}

// The last two characters must be digits, flight then slot, with at least one character before
// them. In "W_RAF_1.0137" the group part is "W_RAF_1.01", the flight 3 and the slot 7. A refused
// name leaves the group part empty and both numbers zero.
TEST(killLogLine, anAircraftNameEndsInItsFlightAndSlotDigits) {
  const struct {
    const char* name;
    bool split;
    const char* groupPart;
    int flight, slot;
  } cases[] = {
      {"W_RAF_1.0137", true, "W_RAF_1.01", 3, 7},
      {"x00", true, "x", 0, 0},
      {"W_RAF_1.019", true, "W_RAF_1.0", 1, 9},
      {"W_RAF_1.01x9", false, "", 0, 0},
      {"W_RAF_1.019x", false, "", 0, 0},
      {"12", false, "", 0, 0},
      {"1", false, "", 0, 0},
      {"", false, "", 0, 0},
  };
  for (const auto& c : cases) {
    aircraftActor actor;
    EXPECT_EQ(splitAircraftActor(c.name, actor), c.split) << c.name;
    EXPECT_EQ(actor.groupPart, c.groupPart) << c.name;
    EXPECT_EQ(actor.flight, c.flight) << c.name;
    EXPECT_EQ(actor.slot, c.slot) << c.name;
  }
}

// A leading blank gives an empty word, and a line with no blank gives the whole line.
TEST(killLogLine, theFirstWordEndsAtTheFirstBlank) {
  EXPECT_EQ(firstWordOf("W_RAF_1.0100 Landed"), "W_RAF_1.0100");
  EXPECT_EQ(firstWordOf(" Landed"), "");
  EXPECT_EQ(firstWordOf("Landed"), "Landed");
}
