/*
 * Reads the mission file once, keeps only the first line that contains "player", and cuts the
 * fixed prefix length off it. Later player lines are ignored.
 */
#include "campaign/pilot/playerActorName.h"

#include "world/core/campaignFileNames.h"
#include "world/core/textLines.h"

namespace {

constexpr std::size_t playerKeyLength = 9;  // "  player "

}  // namespace

std::optional<std::string> playerActorName() {
  std::optional<std::string> playerLine;
  forEachTextLine(missionFileName, [&playerLine](std::string& line) {
    if (!playerLine && lineContains(line, "player")) playerLine = line;
  });
  if (!playerLine || playerLine->size() < playerKeyLength) return std::nullopt;
  return playerLine->substr(playerKeyLength);
}
