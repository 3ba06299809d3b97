/*
 * Reads the group text of the player line and tests it against a group's name as a substring.
 */
#include "world/missionFile/playerLine.h"

#include "platform/textFile.h"
#include "world/core/textLines.h"

namespace {

// Where the air-group name starts in a "  player " line.
constexpr std::size_t playerLineNameStart = 9;

}  // namespace

std::string playerGroupOfLine(const std::string& line) {
  // A line of nine characters or fewer gives empty text. With no '.', the whole rest of the line
  // is kept, since find gives npos.
  const std::string text = line.size() > playerLineNameStart ? line.substr(playerLineNameStart) : std::string();
  return text.substr(0, text.find('.'));
}

std::string playerGroupText(const std::string& missionFile) {
  std::string group;
  bool found = false;
  forEachTextLine(missionFile, [&](std::string& line) {
    // The flag keeps only the first matching line; later lines are still walked but ignored.
    if (found || !lineContains(line, "player")) return;
    found = true;
    group = playerGroupOfLine(line);
  });
  return group;
}

bool playerTextNamesGroup(const std::string& text, const std::string& group) {
  return !text.empty() && group.find(text) != std::string::npos;
}
