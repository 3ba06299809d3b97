/*
 * Decides whether the campaign is over and, when it is, resets it from the backup and picks the
 * message to show. Each side's strength is a weighted count of its units. The player's side comes
 * from the state's player line, matched as text against the air group store's names. Each check
 * that fires resets the campaign again, so the message of the last one stands.
 */
#include "nextmission/endOfCampaign.h"

#include "campaign/pilot/pilot.h"
#include "campaign/report/campaignEndMessage.h"
#include "mission/campaignWorld.h"
#include "mission/missionText.h"
#include "nextmission/campaignReset.h"
#include "world/core/noString.h"
#include "world/core/textLines.h"
#include "world/stores/airGroupStore.h"

bool campaignResetFlag = false;

namespace {

const char* const lostMessage = "The war is over. You have lost and the campaign was reset!\n\n";
const char* const victoryMessage =
    "The enemy is defeated! You achieved a complete victory and the campaign was reset!\n\n";
const char* const stalemateMessage = "Neither side can prevail. The war is over and the campaign is reset!\n\n";
const char* const killedMessage = "You have been killed. Your campaign and Your log book are reset!\n\n";
const char* const noPlanesMessage =
    "You have no aero planes left or no airfields to take off from. The campaign is reset!\n\n";

// A side is beaten below this share of the other's strength: with blue at 1000, red at 149 is
// beaten (150 > 149) but red at 150 is not.
constexpr double beatenShare = 0.15;
// "  player " before the group text, and the flight's two digits after it.
constexpr std::size_t playerLinePrefix = 9;
constexpr std::size_t playerLineSuffix = 2;

// Both may be set when the text matches groups of both sides; neither is set when no group
// matches.
struct playerSides {
  bool red = false;
  bool blue = false;
};

// The state's player line without "  player " and its last two characters; empty
// when the state has none or the line is too short to hold a group text (an
// empty text would name every group).
std::string playerText(const missionText& state) {
  for (int e = 0; e < state.entryTag.count(); ++e) {
    if (state.entryTag.at(e) != "player") continue;
    const std::string& line = state.lines.at(state.entryLine.at(e));
    if (line.size() <= playerLinePrefix + playerLineSuffix) return std::string();
    // For "  player Abc01", a line of fourteen characters, the text is "Abc".
    return line.substr(playerLinePrefix, line.size() - playerLinePrefix - playerLineSuffix);
  }
  return std::string();
}

playerSides sidesOfPlayer(const missionText& state) {
  playerSides sides;
  const std::string text = playerText(state);
  if (text.empty()) return sides;
  const auto groupsKept = airGroupStore::shared(state.fileName());
  const airGroupStore& groups = *groupsKept;
  for (int g = 0; g < groups.groupCount(); ++g) {
    // A group counts when its name contains the text anywhere, not only when the name equals it.
    if (!lineContains(groups.names.at(g), text)) continue;
    if (groups.sides.at(g) == "red") sides.red = true;
    if (groups.sides.at(g) == "blue") sides.blue = true;
  }
  return sides;
}

}  // namespace

// Per unit: fighters 30, bombers 70, jabos 60, artillery 40, ships 20, and tanks 15 for red but 20
// for blue; two red fighters and one red bomber give 130.
int sideStrength(const campaignWorld& world, const std::string& side) {
  if (side == "red") {
    return 30 * world.redFighters.count() + 70 * world.redBombers.count() + 60 * world.redJabos.count() +
           40 * world.redArtillery.count() + 15 * world.redTanks.count() + 20 * world.redShips.count();
  }
  if (side == "blue") {
    return 30 * world.blueFighters.count() + 70 * world.blueBombers.count() + 60 * world.blueJabos.count() +
           40 * world.blueArtillery.count() + 20 * world.blueTanks.count() + 20 * world.blueShips.count();
  }
  return 0;
}

void checkEndOfCampaign(campaignWorld& world, missionText& state, pilot& player) {
  // Cleared first, so that a call where nothing fires leaves neither an earlier message nor an
  // earlier flag.
  campaignEndMessage = noString;
  campaignResetFlag = false;
  std::string message = noString;

  const playerSides sides = sidesOfPlayer(state);
  const int red = sideStrength(world, "red");
  const int blue = sideStrength(world, "blue");
  const bool redBeaten = beatenShare * blue > static_cast<double>(red);
  const bool blueBeaten = beatenShare * red > static_cast<double>(blue);
  const bool stalemate = world.redBombers.count() == 0 && world.blueBombers.count() == 0 &&
                         world.redJabos.count() == 0 && world.blueJabos.count() == 0;
  const bool killed = !player.isAlive();
  // A killed pilot is revived before this is asked, so his death does not hide it.
  const bool noPlanes = player.hasNoPlanesOrAirfieldsLeft();

  // The backup is checked once, before the first reset, so an unusable backup ends the program
  // with every file unchanged.
  if (!(redBeaten || blueBeaten || stalemate || killed || noPlanes)) return;
  requireBackupForReset();

  if (redBeaten) {
    // The player loses when the beaten side is his; otherwise, including when his side is unknown,
    // he wins.
    message = sides.red ? lostMessage : victoryMessage;
    resetCampaign();
  }
  if (blueBeaten) {
    message = sides.blue ? lostMessage : victoryMessage;
    resetCampaign();
  }
  if (stalemate) {
    message = stalemateMessage;
    resetCampaign();
  }
  if (killed) {
    message = killedMessage;
    player.resetAfterDeath();
    campaignResetFlag = true;
    resetCampaign();
  }
  // Asks the pilot again after the earlier resets instead of reusing noPlanes, and skips a pilot
  // who is not alive.
  if (player.hasNoPlanesOrAirfieldsLeft() && player.isAlive()) {
    message = noPlanesMessage;
    campaignResetFlag = true;
    resetCampaign();
  }
  // If no check chose a message, campaignEndMessage keeps the empty value set at the start.
  if (message != noString) campaignEndMessage = message;
}
