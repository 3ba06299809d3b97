#include "platform/systemCause.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <string>

#ifdef _WIN32
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
#endif

#include "platform/utf8Text.h"

namespace {

#ifdef _WIN32
constexpr long long accessDenied = ERROR_ACCESS_DENIED;

bool holdsCyrillic(const std::string& text) {
  const std::u16string units = utf16OfText(text);
  return std::any_of(units.begin(), units.end(), [](char16_t unit) { return unit >= 0x0400 && unit <= 0x04FF; });
}
#else
constexpr long long accessDenied = EACCES;
#endif

}  // namespace

// Windows' words, in whatever language, become a cause in UTF-8.
TEST(systemCause, theSystemsWordsBecomeUtf8WithoutTheirFullStopAndLineEnd) {
  const struct {
    std::u16string words;
    std::string cause;
  } cases[] = {
      {u"Access denied.\r\n", "Access denied"},
      {u"Acc\u00E8s refus\u00E9.\r\n", "Acc\xC3\xA8s refus\xC3\xA9"},  // "Accès refusé"
      // "Доступ запрещён"
      {u"\u0414\u043E\u0441\u0442\u0443\u043F \u0437\u0430\u043F\u0440\u0435\u0449\u0451\u043D.\r\n",
       "\xD0\x94\xD0\xBE\xD1\x81\xD1\x82\xD1\x83\xD0\xBF \xD0\xB7\xD0\xB0\xD0\xBF\xD1\x80\xD0\xB5\xD1\x89\xD1\x91\xD0\xBD"},
      {u"\u62D2\u7EDD\u8BBF\u95EE\u3002\r\n", "\xE6\x8B\x92\xE7\xBB\x9D\xE8\xAE\xBF\xE9\x97\xAE"},  // "拒绝访问。"
      {u"Without a full stop \r\n", "Without a full stop"},
      {u"Only the last full stop goes...", "Only the last full stop goes.."},
      {u"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(causeOfSystemWords(c.words), c.cause) << c.cause;
}

// The words for a refused access, in the user's language: whole UTF-8 text that
// a message line can hold, however the system's ANSI code page would write it.
// Under Wine the entry platform_tests.systemCauseInRussian starts this in a
// Russian locale (code pages 1251 and 866), whose words are Cyrillic.
TEST(systemCause, theWordsForAnErrorAreUtf8TextInTheUsersLanguage) {
  const std::string cause = systemCause(accessDenied);
  ASSERT_FALSE(cause.empty());
  EXPECT_TRUE(isUtf8Text(cause)) << cause;
  EXPECT_EQ(cause.find_first_of("?\r\n"), std::string::npos) << cause;
  EXPECT_NE(cause.back(), '.') << cause;
#ifdef _WIN32
  if (PRIMARYLANGID(GetUserDefaultUILanguage()) == LANG_RUSSIAN) {
    EXPECT_TRUE(holdsCyrillic(cause)) << cause;
  }
#endif
  // What std::filesystem reports with the system's code has the same words; its
  // own kind keeps the library's.
  EXPECT_EQ(systemCause(std::error_code(static_cast<int>(accessDenied), std::system_category())), cause);
  const std::error_code libraryOwn = std::make_error_code(std::errc::is_a_directory);
  EXPECT_EQ(systemCause(libraryOwn), libraryOwn.message());
}
