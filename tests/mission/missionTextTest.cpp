/*
 * Tests missionText, which reads a mission file into its lines and an index of four parallel
 * lists: the line, the tag, whether the entry starts a block, and whether it is a single line. A
 * block appears as a pair, a start row followed by an end row with the same tag. Single keys,
 * chief lines and stationary objects are single lines, while weather, air-group key sections,
 * waypoint sections and roads are blocks. entry mirrors one index row, so a whole index compares
 * as a vector and prints readably. The tests cover a full template, missing and damaged files,
 * out-of-order sections and headers that share a prefix.
 */
#include "mission/missionText.h"

#include <gtest/gtest.h>

#include <sstream>
#include <vector>

#include "support/tempFolder.h"
#include "support/windowsText.h"

namespace {

// One index row: line is zero-based; starts and single are compared as flags.
struct entry {
  int line;
  std::string tag;
  bool starts;
  bool single;
  bool operator==(const entry& other) const {
    return line == other.line && tag == other.tag && starts == other.starts &&
           single == other.single;
  }
};

// Lets gtest print entries in failure messages and in the streamed context of ASSERTs.
std::ostream& operator<<(std::ostream& out, const entry& e) {
  return out << "(" << e.line << ", " << e.tag << ", " << e.starts << ", " << e.single << ")";
}

// Reads the four lists position by position up to entryLine's count.
std::vector<entry> entriesOf(const missionText& text) {
  std::vector<entry> all;
  for (int k = 0; k < text.entryLine.count(); ++k) {
    all.push_back({text.entryLine.copyAt(k), text.entryTag.copyAt(k), text.entryStarts.copyAt(k),
                   text.entrySingle.copyAt(k)});
  }
  return all;
}

// The trailing numbers are the zero-based line indices that templateEntries refers to.
const std::vector<std::string> templateLines = {
    "[PARTS]",                                                    // 0
    "  core.100",                                                 // 1
    "[MAIN]",                                                     // 2
    "  MAP Land$English_Channel_1940",                            // 3
    "  BattleArea 10000 10000 350000 310000 10000",               // 4
    "  TIME 9",                                                   // 5
    "  WeatherIndex 1",                                           // 6
    "  CloudsHeight 1000",                                        // 7
    "  BreezeActivity 10",                                        // 8
    "  ThermalActivity 10",                                       // 9
    "  player gb01.000",                                          // 10
    "[AirGroups]",                                                // 11
    "  gb01.07",                                                  // 12
    "  de02.01",                                                  // 13
    "[gb01.07]",                                                  // 14
    "  Flight0  1 2",                                             // 15
    "  Class Aircraft.SpitfireMkIa",                              // 16
    "  Formation VIC3",                                           // 17
    "[gb01.07_Way]",                                              // 18
    "  TAKEOFF 1000.00 2000.00 0.00 0.00",                        // 19
    "  NORMFLY 3000.00 4000.00 1500.00 300.00",                   // 20
    "[de02.01]",                                                  // 21
    "  Flight0  1",                                               // 22
    "  Class Aircraft.Bf-109E-4",                                 // 23
    "[de02.01_Way]",                                              // 24
    "  TAKEOFF 9000.00 9000.00 0.00 0.00",                        // 25
    "  ESCORT 9100.00 9100.00 1000.00 300.00 gb01.07 0",          // 26
    "  LANDING 9000.00 9000.00 0.00 0.00",                        // 27
    "[CustomChiefs]",                                             // 28
    "[Chiefs]",                                                   // 29
    "  0_Chief Armor.Cruiser_Mk_IVA gb /num_units 5",             // 30
    "  1_Chief Ship.Tanker_Medium1 de",                           // 31
    "[0_Chief_Road]",                                             // 32
    "  1000.00 2000.00 38.40  0 2 6.11",                          // 33
    "  S 10 1 0.5 5.00 P 1100.00 2100.00",                        // 34
    "  1200.00 2200.00 38.40",                                    // 35
    "[1_Chief_Road]",                                             // 36
    "  5000.00 6000.00 0.00  0 2 2.78",                           // 37
    "  5100.00 6100.00 0.00",                                     // 38
    "[Stationary]",                                               // 39
    "  Static0 Artillery.Bofors gb 100.00 200.00 0.00 /timeout 0",  // 40
    "  Static1 Stationary.Radar.EnglishRadar1 gb 300.00 400.00 0.00",  // 41
    "[Buildings]",                                                // 42
    "  0_bld buildings.House de 0 0 0",                           // 43
};

const std::vector<entry> templateEntries = {
    {3, "MAP", 1, 1},         {5, "TIME", 1, 1},        {6, "Weather", 1, 0},
    {9, "Weather", 0, 0},     {10, "player", 1, 1},     {12, "gb01.07", 1, 1},
    {13, "de02.01", 1, 1},    {15, "gb01.07", 1, 0},    {17, "gb01.07", 0, 0},
    {19, "gb01.07", 1, 0},    {20, "gb01.07", 0, 0},    {22, "de02.01", 1, 0},
    {23, "de02.01", 0, 0},    {25, "de02.01", 1, 0},    {27, "de02.01", 0, 0},
    {30, "0_Chief", 1, 1},    {31, "1_Chief", 1, 1},    {33, "0_Chief", 1, 0},
    {35, "0_Chief", 0, 0},    {37, "1_Chief", 1, 0},    {38, "1_Chief", 0, 0},
    {40, "Static0", 1, 1},    {41, "Static1", 1, 1},
};

}  // namespace

TEST(missionText, indexesEveryEntryOfATemplate) {
  tempFolder folder;
  folder.write("template.mis", "\xEF\xBB\xBF" + windowsLines(templateLines));
  const missionText text("template.mis");
  EXPECT_EQ(text.fileName(), "template.mis");
  ASSERT_EQ(text.lines.count(), static_cast<int>(templateLines.size()));
  EXPECT_EQ(text.lines.copyAt(0), "[PARTS]");
  EXPECT_EQ(text.lines.copyAt(26), templateLines[26]);
  EXPECT_EQ(entriesOf(text), templateEntries);
}

TEST(missionText, aFileThatCannotBeOpenedHasNoLinesAndNoEntries) {
  tempFolder folder;
  // Nothing is written, so the file cannot be opened.
  const missionText text("missing.mis");
  EXPECT_EQ(text.lines.count(), 0);
  EXPECT_EQ(text.entryLine.count(), 0);
}

TEST(missionText, singleLinesAndWeatherBlocks) {
  tempFolder folder;
  const struct {
    std::vector<std::string> lines;
    std::vector<entry> expected;
  } rows[] = {
      {{"  MAP x player y"}, {{0, "MAP", 1, 1}, {0, "player", 1, 1}}},
      {{"  TIME", "  TIMEx 5", "  TIME 5"}, {{2, "TIME", 1, 1}}},
      {{"  WeatherIndex 1 ThermalActivity 2"}, {{0, "Weather", 1, 0}, {0, "Weather", 0, 0}}},
      // Without its closing key the weather block is its first line alone.
      {{"  WeatherIndex 1", "  CloudsHeight 1000"}, {{0, "Weather", 1, 0}, {0, "Weather", 0, 0}}},
      // An air-group list header followed at once by another section holds no groups.
      {{"[AirGroups]", "[Chiefs]"}, {}},
      {{"[AirGroups]", "[Stationary]"}, {}},
  };
  for (const auto& row : rows) {
    folder.write("m.mis", windowsLines(row.lines));
    // The first line of each row is streamed to name the failing case.
    EXPECT_EQ(entriesOf(missionText("m.mis")), row.expected) << row.lines[0];
  }
}

TEST(missionText, oneAirGroupHasAListLineAKeyBlockAndAWaypointBlock) {
  tempFolder folder;
  folder.write("m.mis", windowsLines({
                            "[AirGroups]",              // 0
                            "  gb01.07",                // 1
                            "[gb01.07]",                // 2
                            "  Flight0  1",             // 3
                            "  Class Aircraft.Hurricane",  // 4
                            "[gb01.07_Way]",            // 5
                            "  TAKEOFF 1 2 0 0",        // 6
                            "  LANDING 1 2 0 0",        // 7
                            "[Buildings]",              // 8
                        }));
  const std::vector<entry> expected = {{1, "gb01.07", 1, 1},
                                       {3, "gb01.07", 1, 0},
                                       {4, "gb01.07", 0, 0},
                                       {6, "gb01.07", 1, 0},
                                       {7, "gb01.07", 0, 0}};
  EXPECT_EQ(entriesOf(missionText("m.mis")), expected);
}

TEST(missionText, anAirGroupAreaWithoutAFollowingSectionRunsToTheLastLine) {
  tempFolder folder;
  folder.write("m.mis", windowsLines({
                            "[AirGroups]",        // 0
                            "  gb01.07",          // 1
                            "[gb01.07]",          // 2
                            "  Flight0  1",       // 3
                            "[gb01.07_Way]",      // 4
                            "  TAKEOFF 1 2 0 0",  // 5
                        }));
  const std::vector<entry> expected = {{1, "gb01.07", 1, 1},
                                       {3, "gb01.07", 1, 0},
                                       {3, "gb01.07", 0, 0},
                                       {5, "gb01.07", 1, 0},
                                       {5, "gb01.07", 0, 0}};
  EXPECT_EQ(entriesOf(missionText("m.mis")), expected);
}

TEST(missionText, anyTruncatedOrDamagedTemplateIndexesWithinItsLines) {
  tempFolder folder;
  std::vector<std::vector<std::string>> variants;
  // Every prefix from the empty file up to the whole template.
  for (std::size_t cut = 0; cut <= templateLines.size(); ++cut) {
    variants.emplace_back(templateLines.begin(), templateLines.begin() + cut);
  }
  for (std::size_t shortened = 0; shortened < templateLines.size(); ++shortened) {
    auto lines = templateLines;
    // Keeps only the first character, so a header becomes "[" and an indented line a single space.
    lines[shortened] = lines[shortened].substr(0, 1);
    variants.push_back(lines);
  }
  // The malformed additions give list lines without sections, a chief line without a road, a road
  // without its chief line, unindented names, and stray text after stationary.
  variants.push_back({"[AirGroups]", "  a", "[Chiefs]", "[x_Road]", "[Stationary]"});
  variants.push_back({"[Chiefs]", "  0_Chief Armor.Tank gb"});
  variants.push_back({"[Chiefs]", "[0_Chief_Road]", "  1 2 3"});
  variants.push_back({"[AirGroups]", "x", "y"});
  variants.push_back({"[Stationary]", "  S0 Artillery.Bofors gb 1 2 3", "A"});
  for (const auto& lines : variants) {
    folder.write("m.mis", windowsLines(lines));
    const missionText text("m.mis");
    ASSERT_EQ(text.lines.count(), static_cast<int>(lines.size()));
    // Only the ranges are checked: each entry line must lie in [0, line count).
    for (const entry& e : entriesOf(text)) {
      ASSERT_GE(e.line, 0) << e;
      ASSERT_LT(e.line, text.lines.count()) << e;
    }
  }
}

namespace {

// Fifteen columns listed out of order, as the mission builder leaves them, each
// road section in the order of the list; column n's road has n % 3 + 1 points.
std::vector<std::string> fifteenColumns() {
  // Columns 3 to 14 first, then 0 to 2.
  const int order[] = {3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 0, 1, 2};
  std::vector<std::string> lines = {"[CustomChiefs]", "[Chiefs]"};
  for (int n : order) lines.push_back("  " + std::to_string(n) + "_Chief Armor.Tank_A gb /num_units 2");
  for (int n : order) {
    lines.push_back("[" + std::to_string(n) + "_Chief_Road]");
    // Point x is n * 1000 + p; for example, column 5 has 5 % 3 + 1 = 3 points at 5000, 5001 and
    // 5002.
    for (int p = 0; p <= n % 3; ++p) lines.push_back("  " + std::to_string(n * 1000 + p) + ".00 20.00 0.00");
  }
  lines.push_back("[NPC]");
  lines.push_back("  20_Chief Ship.Tanker_Medium1 de /posx 1.00/posy 2.00 /sleep 0");
  lines.push_back("[Stationary]");
  lines.push_back("[Buildings]");
  return lines;
}

}  // namespace

TEST(missionText, eachRoadBlockHoldsExactlyItsOwnSectionAndTheLinesAscend) {
  tempFolder folder;
  const std::vector<std::string> lines = fifteenColumns();
  folder.write("m.mis", windowsLines(lines));
  const missionText text("m.mis");
  const std::vector<entry> entries = entriesOf(text);
  // 15 chief lines, plus one start and one end entry for each road.
  ASSERT_EQ(entries.size(), 15u + 2 * 15u);
  for (std::size_t k = 1; k < entries.size(); ++k) {
    EXPECT_LE(entries[k - 1].line, entries[k].line) << entries[k];
  }
  // Road pairs follow the 15 chief entries, in the order of their sections.
  for (std::size_t k = 15; k < entries.size(); k += 2) {
    const entry& start = entries[k];
    const entry& end = entries[k + 1];
    EXPECT_EQ(start.tag, end.tag);
    EXPECT_EQ(lines[start.line - 1], "[" + start.tag + "_Road]");
    // The line after a road's end begins with "[", so the block stops before the next header.
    EXPECT_EQ(lines[end.line + 1][0], '[') << end;
    const int number = std::stoi(start.tag);
    // The block spans n % 3 lines past its start; for example, column 5 ends 2 lines after it
    // starts.
    EXPECT_EQ(end.line - start.line, number % 3) << start.tag;
    EXPECT_EQ(lines[start.line].substr(0, 2 + std::to_string(number * 1000).size()),
              "  " + std::to_string(number * 1000))
        << start.tag;
  }
  // The section after the roads stays out of the last road.
  EXPECT_EQ(lines[entries.back().line + 1], "[NPC]");
}

// The writer copies the file from entry to entry, so sections standing in another
// order than their list must still give entries in the order of their lines.
TEST(missionText, sectionsInAnotherOrderThanTheirListAreIndexedInLineOrder) {
  tempFolder folder;
  folder.write("m.mis", windowsLines({
                            "[AirGroups]",                    // 0
                            "  G_RAF_.01",                    // 1
                            "  G_LW_.01",                     // 2
                            "[G_LW_.01]",                     // 3
                            "  Flight0  1",                   // 4
                            "[G_LW_.01_Way]",                 // 5
                            "  TAKEOFF 3.00 4.00 0.00 0.00",  // 6
                            "[G_RAF_.01]",                    // 7
                            "  Flight0  1",                   // 8
                            "[G_RAF_.01_Way]",                // 9
                            "[Chiefs]",                       // 10
                            "  1_Chief Armor.Tank_A gb",      // 11
                            "  0_Chief Armor.Tank_A gb",      // 12
                            "[0_Chief_Road]",                 // 13
                            "  1.00 2.00 0.00",               // 14
                            "[1_Chief_Road]",                 // 15
                            "  3.00 4.00 0.00",               // 16
                            "  5.00 6.00 0.00",               // 17
                            "[NPC]",                          // 18
                        }));
  // The empty waypoint section of G_RAF_.01 starts at 10, the line after its header, and ends at
  // 9, the header itself. G_LW_.01's one-line key block starts and ends on 4.
  const std::vector<entry> expected = {{1, "G_RAF_.01", 1, 1}, {2, "G_LW_.01", 1, 1},
                                       {4, "G_LW_.01", 1, 0},  {4, "G_LW_.01", 0, 0},
                                       {6, "G_LW_.01", 1, 0},  {6, "G_LW_.01", 0, 0},
                                       {8, "G_RAF_.01", 1, 0}, {8, "G_RAF_.01", 0, 0},
                                       {10, "G_RAF_.01", 1, 0}, {9, "G_RAF_.01", 0, 0},
                                       {11, "1_Chief", 1, 1},  {12, "0_Chief", 1, 1},
                                       {14, "0_Chief", 1, 0},  {14, "0_Chief", 0, 0},
                                       {16, "1_Chief", 1, 0},  {17, "1_Chief", 0, 0}};
  EXPECT_EQ(entriesOf(missionText("m.mis")), expected);
}

TEST(missionText, sectionsAreFoundByTheirWholeHeadersWhereverTheyStand) {
  tempFolder folder;
  const struct {
    const char* what;
    std::vector<std::string> lines;
    std::vector<entry> expected;
  } rows[] = {
      {"objects between the columns and their roads, a blank and a nameless column line",
       {
           "[Chiefs]",                                      // 0
           "  0_Chief Armor.Tank_A gb",                     // 1
           "",                                              // 2
           "  1_Chief",                                     // 3
           "  1_Chief Ship.Boat_C de",                      // 4
           "[Stationary]",                                  // 5
           "  Static0 Artillery.Bofors gb 1.00 2.00 0.00",  // 6
           "[0_Chief_Road]",                                // 7
           "  1.00 2.00 0.00",                              // 8
           "[1_Chief_Road]",                                // 9
           "  3.00 4.00 0.00",                              // 10
           "  5.00 6.00 0.00",                              // 11
           "[Buildings]",                                   // 12
       },
       {{1, "0_Chief", 1, 1},
        {4, "1_Chief", 1, 1},
        {6, "Static0", 1, 1},
        {8, "0_Chief", 1, 0},
        {8, "0_Chief", 0, 0},
        {10, "1_Chief", 1, 0},
        {11, "1_Chief", 0, 0}}},
      {"a group starting on a cover point, an empty waypoint section, a blank list line and a name "
       "that begins another",
       {
           "[AirGroups]",                                 // 0
           "  G_RAF_.020",                                // 1
           "  ",                                          // 2
           "  G_LW_.01",                                  // 3
           "  G_RAF_.02",                                 // 4
           "[G_RAF_.020]",                                // 5
           "  Flight0  1",                                // 6
           "[G_RAF_.020_Way]",                            // 7
           "  COVER 1.00 2.00 200.00 300.00",             // 8
           "[G_LW_.01]",                                  // 9
           "  Flight0  1",                                // 10
           "  Class Aircraft.ModelB",                     // 11
           "[G_LW_.01_Way]",                              // 12
           "[G_RAF_.02]",                                 // 13
           "  Flight1  11",                               // 14
           "[G_RAF_.02_Way]",                             // 15
           "  ESCORT 5.00 6.00 200.00 300.00 G_LW_.01 0",  // 16
           "[CustomChiefs]",                              // 17
       },
       {{1, "G_RAF_.020", 1, 1},
        {3, "G_LW_.01", 1, 1},
        {4, "G_RAF_.02", 1, 1},
        {6, "G_RAF_.020", 1, 0},
        {6, "G_RAF_.020", 0, 0},
        {8, "G_RAF_.020", 1, 0},
        {8, "G_RAF_.020", 0, 0},
        {10, "G_LW_.01", 1, 0},
        {11, "G_LW_.01", 0, 0},
        // The empty section: from the line after its header to the header itself.
        {13, "G_LW_.01", 1, 0},
        {12, "G_LW_.01", 0, 0},
        {14, "G_RAF_.02", 1, 0},
        {14, "G_RAF_.02", 0, 0},
        {16, "G_RAF_.02", 1, 0},
        {16, "G_RAF_.02", 0, 0}}},
      {"a first group whose name begins the next one's",
       {
           "[AirGroups]",                      // 0
           "  G_RAF_.02",                      // 1
           "  G_RAF_.020",                     // 2
           "[G_RAF_.02]",                      // 3
           "  Flight0  1",                     // 4
           "[G_RAF_.02_Way]",                  // 5
           "  TAKEOFF 1.00 2.00 0.00 0.00",    // 6
           "[G_RAF_.020]",                     // 7
           "  Flight0  1",                     // 8
           "[G_RAF_.020_Way]",                 // 9
           "  TAKEOFF 3.00 4.00 0.00 0.00",    // 10
           "[CustomChiefs]",                   // 11
       },
       {{1, "G_RAF_.02", 1, 1},
        {2, "G_RAF_.020", 1, 1},
        {4, "G_RAF_.02", 1, 0},
        {4, "G_RAF_.02", 0, 0},
        {6, "G_RAF_.02", 1, 0},
        {6, "G_RAF_.02", 0, 0},
        {8, "G_RAF_.020", 1, 0},
        {8, "G_RAF_.020", 0, 0},
        {10, "G_RAF_.020", 1, 0},
        {10, "G_RAF_.020", 0, 0}}},
  };
  for (const auto& row : rows) {
    folder.write("m.mis", windowsLines(row.lines));
    // The row's description is streamed to name the failing case.
    EXPECT_EQ(entriesOf(missionText("m.mis")), row.expected) << row.what;
  }
}
