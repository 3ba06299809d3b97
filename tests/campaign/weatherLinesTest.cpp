#include "campaign/clock/weatherLines.h"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>

#include "platform/calendar.h"
#include "platform/numberText.h"
#include "support/tempFolder.h"
#include "world/core/textLines.h"

namespace {

// A day of each season in 1992 (the stored year of a 1940 campaign).
struct seasonDay {
  const char* season;
  int month, day;
};
const seasonDay seasonDays[] = {
    {"spring", 4, 15}, {"summer", 7, 15}, {"autumn", 10, 15}, {"winter", 1, 15}};

// Builds the clock file from a calendar time at 10:00 of the given day; the month is stored
// zero-based, so the spring day (April 15) is written as month 3. The lines after the seconds are
// fixed for every test. MissionCount gets the count with no newline.
void setUpCampaign(const tempFolder& folder, const seasonDay& when, int count) {
  calendarTime time;
  time.year = 92;
  time.month = when.month - 1;
  time.monthDay = when.day;
  time.hour = 10;
  folder.write("campaignTime", formatInt64(secondsOf(time)) + "\n715852800\n1\n0\n250\n92\n");
  folder.write("MissionCount", formatInt(count));
}

std::array<int, 4> generatedValues() {
  weatherLines weather(7);
  weather.generate();
  EXPECT_EQ(weather.entryLine, 7);
  EXPECT_EQ(weather.lines.count(), 4);
  const char* const keys[] = {"WeatherIndex", "CloudsHeight", "BreezeActivity", "ThermalActivity"};
  std::array<int, 4> values{};
  for (int i = 0; i < 4; ++i) {
    textList<3> words;
    const std::string line = weather.lines.copyAt(i);
    EXPECT_EQ(line.substr(0, 2), "  ");
    splitWords(line, words);
    EXPECT_EQ(words.count(), 2);
    EXPECT_EQ(words.copyAt(0), keys[i]);
    values[i] = parseInt(words.copyAt(1));
  }
  return values;
}

}  // namespace

TEST(weatherLines, givesTheValuesOfTheWindowsRuntimeForEachSeasonAndCount) {
  // Index, clouds height, breeze and thermal activity, as the runtime's rand
  // gives them with the count as seed; the counts cover every pass adjustment.
  const struct {
    const char* season;
    int count;
    std::array<int, 4> values;
  } cases[] = {
      {"spring", 0, {2, 1297, 5, 5}},   {"spring", 4, {1, 1182, 1, 2}},
      {"spring", 9, {0, 1183, 1, 1}},   {"spring", 10, {0, 857, 2, 1}},
      {"spring", 30, {1, 688, 6, 2}},   {"summer", 0, {1, 1219, 0, 1}},
      {"summer", 4, {0, 1430, 2, 1}},   {"summer", 6, {0, 1016, 0, 2}},
      {"summer", 9, {0, 1176, 3, 2}},   {"summer", 30, {0, 1031, 0, 1}},
      {"autumn", 6, {2, 973, 0, 8}},    {"autumn", 10, {1, 857, 5, 2}},
      {"autumn", 30, {2, 688, 7, 8}},   {"winter", 4, {1, 1430, 5, 4}},
      {"winter", 10, {1, 865, 0, 6}},   {"winter", 30, {2, 531, 6, 9}},
      {"winter", 1000, {2, 1354, 0, 6}},
  };
  // Every case runs once, for the single season day whose name matches, with its own temp folder
  // so that no files carry over between cases.
  for (const auto& c : cases) {
    for (const auto& when : seasonDays) {
      if (std::string(when.season) != c.season) continue;
      tempFolder folder;
      setUpCampaign(folder, when, c.count);
      EXPECT_EQ(generatedValues(), c.values) << c.season << " " << c.count;
    }
  }
}

TEST(weatherLines, theLinesHaveTheirLayoutAndTheMissingCounterIsCreatedWithZero) {
  tempFolder folder;
  setUpCampaign(folder, seasonDays[0], 0);
  std::filesystem::remove(folder.path() / "MissionCount");
  weatherLines weather(3);
  weather.generate();
  EXPECT_EQ(folder.read("MissionCount"), "0");
  const char* const expected[] = {"  WeatherIndex 2", "  CloudsHeight 1297", "  BreezeActivity 5",
                                  "  ThermalActivity 5"};
  for (int i = 0; i < 4; ++i) EXPECT_EQ(weather.lines.copyAt(i), expected[i]);
}

// For every season and every count from 0 to 200, two generations from the same files must agree.
// Clouds height stays in 1000..1499 in summer and 500..1499 otherwise. Both activities stay in
// 0..3*index+3, so index 0 allows up to 3 (summer, count 9 reaches breeze 3) and index 2 allows up
// to 9.
TEST(weatherLines, valuesStayInTheirSeasonsRangesAndRepeat) {
  for (const auto& when : seasonDays) {
    const bool summer = std::string(when.season) == "summer";
    for (int count = 0; count <= 200; ++count) {
      tempFolder folder;
      setUpCampaign(folder, when, count);
      const std::array<int, 4> values = generatedValues();
      EXPECT_EQ(generatedValues(), values) << when.season << " " << count;
      const int index = values[0];
      EXPECT_GE(index, 0);
      EXPECT_LE(index, 2);
      EXPECT_GE(values[1], summer ? 1000 : 500);
      EXPECT_LE(values[1], 1499);
      for (int activity : {values[2], values[3]}) {
        EXPECT_GE(activity, 0);
        EXPECT_LE(activity, 3 * index + 3);
      }
    }
  }
}

// Count -7 in summer gives four zeros. The maximal int count must still return, and its clouds
// height must stay in 500..1499. The one folder is reused, since each setUpCampaign call rewrites
// both files.
TEST(weatherLines, extremeCountsEndAtOnce) {
  const struct {
    int count;
    std::array<int, 4> zeros;
  } negative = {-7, {0, 0, 0, 0}};
  tempFolder folder;
  setUpCampaign(folder, seasonDays[1], negative.count);
  EXPECT_EQ(generatedValues(), negative.zeros) << "no pass for a negative count";
  for (const auto& when : seasonDays) {
    setUpCampaign(folder, when, 2147483647);
    const std::array<int, 4> values = generatedValues();
    EXPECT_LE(values[1], 1499) << when.season;
    EXPECT_GE(values[1], 500) << when.season;
  }
}
