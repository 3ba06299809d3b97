#include "campaign/clock/weatherLines.h"

#include <cstdint>

#include "campaign/clock/campaignDate.h"
#include "campaign/files/missionCounter.h"
#include "platform/numberText.h"
#include "platform/randomGenerator.h"

namespace {

struct seasonDraws {
  int baseRange;
  int baseOffset;
  int cloudsRange;
  int cloudsOffset;
};

seasonDraws drawsOf(const std::string& season) {
  if (season == "spring") return {24, 0, 1000, 500};
  if (season == "summer") return {16, 0, 500, 1000};
  if (season == "autumn") return {22, 2, 1000, 500};
  return {17, 2, 1000, 500};
}

// The index of the last pass of draws: the count, moved by one for some counts
// according to the season; below 0 there is no pass at all.
long long lastPass(int count, const std::string& season) {
  const bool byThree = count % 3 == 0;
  const bool byFive = count % 5 == 0;
  long long n = count;
  if (season == "spring" || season == "autumn") {
    if (byThree && !byFive) return n - 1;
    if (byFive && !byThree) return n - 1;
    if (byThree && byFive) return n + 1;
    return n;
  }
  const bool even = count % 2 == 0;
  if (even && !byThree && !byFive) return n - 1;
  if (even && byThree && !byFive) return n + 1;
  return n;
}

}  // namespace

void weatherLines::generate() {
  const missionCounter counter;
  const campaignDate date;
  const std::string season = date.season();
  const seasonDraws draws = drawsOf(season);
  int weatherIndex = 0;
  int cloudsHeight = 0;
  int breeze = 0;
  int thermal = 0;

  randomGenerator generator(static_cast<std::uint32_t>(counter.get()));
  const long long passes = lastPass(counter.get(), season) + 1;
  if (passes > 0) {
    // Every pass draws four numbers and only the last pass's values are kept,
    // so the earlier passes are skipped over rather than drawn one by one.
    constexpr std::uint64_t drawsPerPass = 4;
    generator.skip(static_cast<std::uint64_t>(passes - 1) * drawsPerPass);
    const int base = generator.next() % draws.baseRange + draws.baseOffset;
    weatherIndex = (base + 5) / 10;  // base / 10 rounded, halves up
    cloudsHeight = generator.next() % draws.cloudsRange + draws.cloudsOffset;
    breeze = generator.next() % (3 * weatherIndex + 4);
    thermal = generator.next() % (3 * weatherIndex + 4);
  }

  lines.addCopy("  WeatherIndex " + formatInt(weatherIndex));
  lines.addCopy("  CloudsHeight " + formatInt(cloudsHeight));
  lines.addCopy("  BreezeActivity " + formatInt(breeze));
  lines.addCopy("  ThermalActivity " + formatInt(thermal));
}
