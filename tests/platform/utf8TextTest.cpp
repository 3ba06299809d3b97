#include "platform/utf8Text.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Latin-1, a stand-in for a code page: every byte is the code point of its value.
std::u16string latin1(const std::string& bytes) {
  std::u16string units;
  for (const char byte : bytes) units += static_cast<char16_t>(static_cast<unsigned char>(byte));
  return units;
}

}  // namespace

TEST(utf8Text, lettersOfEveryPlaneGoToUtf16AndBackUnchanged) {
  const struct {
    const char* text;
    std::u16string units;
  } cases[] = {
      {"", u""},
      {"VORNMission.state", u"VORNMission.state"},
      {"Fl\xC3\xBCge", u"Fl\u00FCge"},
      {"\xD0\x9F\xD0\xB8\xD0\xBB\xD0\xBE\xD1\x82", u"\u041F\u0438\u043B\u043E\u0442"},
      {"\xE4\xB8\xAD", u"\u4E2D"},
      {"\xE2\x82\xAC", u"\u20AC"},
      {"\xF0\x9F\x98\x80 smile", u"\xD83D\xDE00 smile"},  // beyond 16 bits: a surrogate pair
      {"\xF4\x8F\xBF\xBF", u"\xDBFF\xDFFF"},              // the last code point
  };
  for (const auto& each : cases) {
    EXPECT_TRUE(isUtf8Text(each.text)) << each.text;
    EXPECT_EQ(utf16OfText(each.text), each.units) << each.text;
    EXPECT_EQ(textOfUtf16(each.units), each.text) << each.text;
  }
}

// Windows lets a name hold half of a pair; it must come back to the system as it was.
TEST(utf8Text, aUnitWithoutItsPairComesBackUnchanged) {
  for (const std::u16string& units : {std::u16string(u"a\xD800"), std::u16string(u"\xDC00z"),
                                     std::u16string(u"\xDBFF\xDBFF"), std::u16string(u"\xDFFF\xD800")}) {
    const std::string text = textOfUtf16(units);
    EXPECT_FALSE(isUtf8Text(text));
    EXPECT_EQ(utf16OfText(text), units);
  }
}

TEST(utf8Text, bytesThatAreNoUtf8BecomeReplacementCharacters) {
  const struct {
    const char* text;
    std::u16string units;
  } cases[] = {
      {"Fl\xFCge", u"Fl\uFFFDge"},         // Latin-1
      {"\x81\xA8\xE2\xA2\xA0", u"\uFFFD\uFFFD\u28A0"},  // Cyrillic in code page 866: its tail happens to be UTF-8
      {"\xC3", u"\uFFFD"},                // cut
      {"\xC0\xAF", u"\uFFFD\uFFFD"},      // overlong
      {"\xE0\x80\xAF", u"\uFFFD\uFFFD\uFFFD"},
      {"\xF4\x90\x80\x80", u"\uFFFD\uFFFD\uFFFD\uFFFD"},  // beyond the last code point
      {"\xFF", u"\uFFFD"},
  };
  for (const auto& each : cases) {
    EXPECT_FALSE(isUtf8Text(each.text)) << each.text;
    EXPECT_EQ(utf16OfText(each.text), each.units) << each.text;
  }
}

TEST(utf8Text, anUnfinishedSequenceAtTheEndIsToldApart) {
  const struct {
    std::string text;
    std::size_t tail;
  } cases[] = {
      {"", 0},
      {"abc", 0},
      {"Fl\xC3\xBC", 0},
      {"Fl\xC3", 1},
      {"\xE4\xB8", 2},
      {"\xE4", 1},
      {"\xF0\x9F\x98", 3},
      {"\xF0\x9F\x98\x80", 0},
      {"\xE0\x80", 0},  // can never be completed
      {"\x80\x80", 0},
      {"a\xFF", 0},
  };
  for (const auto& each : cases) {
    EXPECT_EQ(unfinishedUtf8Tail(each.text.data(), each.text.size()), each.tail) << each.text;
  }
}

TEST(utf8Text, runsOfAnotherEncodingInUtf8TextAreReadInIt) {
  EXPECT_EQ(utf16OfMixedText("Fl\xFCge \xE4\xB8\xAD M\xFC\xFCller", latin1), u"Fl\u00FCge \u4E2D M\u00FC\u00FCller");
  EXPECT_EQ(utf16OfMixedText("\xFC", latin1), u"\u00FC");
  EXPECT_EQ(utf16OfMixedText("plain", latin1), u"plain");
}
