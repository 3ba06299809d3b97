/*
 * Tests the character swaps and the escaped stored words: each swap changes only its own
 * character, each stored word reads back as its text, the round trip holds for every short text
 * over a small alphabet, and a '%' that begins no escape is read as itself.
 */
#include "world/core/substitutions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

TEST(substitutions, replaceOneCharacterEverywhereAndLeaveTheRest) {
  const std::string text = "a b.c_d|e  f";
  EXPECT_EQ(blanksToDots(text), "a.b.c_d|e..f");
  EXPECT_EQ(dotsToBlanks(text), "a b c_d|e  f");
  EXPECT_EQ(blanksToUnderscores(text), "a_b.c_d|e__f");
  EXPECT_EQ(underscoresToBlanks(text), "a b.c d|e  f");
  EXPECT_EQ(blanksToBars(text), "a|b.c_d|e||f");
  EXPECT_EQ(barsToBlanks(text), "a b.c_d e  f");
  // The swaps take their text by value, so the caller's string stays unchanged.
  EXPECT_EQ(text, "a b.c_d|e  f");
  EXPECT_EQ(blanksToDots("none"), "none");
  EXPECT_EQ(underscoresToBlanks("AP-21,_num_pad_5"), "AP-21, num pad 5");
}

TEST(substitutions, aStoredWordEscapesWhatWouldNotComeBackAndIsPlainOtherwise) {
  const struct {
    std::string text;
    char substitute;
    std::string word;
  } cases[] = {
      {"  Formation VIC3", '.', "..Formation.VIC3"},  // nothing to escape: the plain substitution
      {"\\skill 2", '!', "\\skill!2"},
      {"/hstart 0.3", '.', "/hstart.0%.3"},
      {"K_9", '_', "K%_9"},
      {"/sleep!0", '!', "/sleep%!0"},
      {"a|b c.jpg", '|', "a%|b|c.jpg"},
      {"50% %s", '.', "50%%.%%s"},
      {" Formation\tVIC3\r", '.', ".Formation%tVIC3%r"},
      {"\v\f\n", '!', "%v%f%n"},
      {"Type Mk1", noSubstitute, "Type%sMk1"},
      {"G_RAF_1.01", noSubstitute, "G_RAF_1.01"},
  };
  // Each case checks both directions, so a word that is written as expected but reads back
  // differently also fails.
  for (const auto& c : cases) {
    EXPECT_EQ(storedWord(c.text, c.substitute), c.word) << c.text;
    EXPECT_EQ(storedText(c.word, c.substitute), c.text) << c.word;
  }
}

TEST(substitutions, everyShortTextComesBackExactlyFromAWordWithoutWhiteSpace) {
  const std::string alphabet = " ._|!%s\ta";
  std::vector<std::string> texts = {""};
  // Each round appends every alphabet character to every text so far, so after three rounds the
  // list holds every text of up to three characters, some more than once.
  for (int length = 0; length < 3; ++length) {
    const std::size_t shorter = texts.size();
    for (std::size_t t = 0; t < shorter; ++t) {
      for (char c : alphabet) texts.push_back(texts[t] + c);
    }
  }
  for (char substitute : {'.', '_', '|', '!', noSubstitute}) {
    for (const std::string& text : texts) {
      const std::string word = storedWord(text, substitute);
      // A stored word may hold no white space at all, since the files split their fields on it.
      EXPECT_EQ(word.find_first_of(" \t\r\n\v\f"), std::string::npos) << word;
      EXPECT_EQ(storedText(word, substitute), text) << '"' << text << "\" stored as " << word;
    }
  }
}

TEST(substitutions, aPercentThatBeginsNoEscapeStandsForItself) {
  EXPECT_EQ(storedText("100%", '.'), "100%");
  // Neither '%x' nor '%_' (with '.' as the substitute) begins an escape, so both stay as written.
  EXPECT_EQ(storedText("%x%_", '.'), "%x%_");
  // With noSubstitute, '.' is an ordinary character, so "%." is no escape.
  EXPECT_EQ(storedText("%.", noSubstitute), "%.");
}
