#pragma once
// Whether the campaign is over, decided at the start of Vornhold's phase 2: one
// side's strength below 15 % of the other's, no bomber and no jabo left on
// either side, the pilot killed, or no planes or airfields left for him. Each
// of these resets the campaign from "DataBackup" and leaves its message in
// `campaignEndMessage`, which the progress report of the next briefing shows.
#include <string>

class campaignWorld;
class missionText;
class pilot;

// Set when the last check reset the campaign for the pilot's death or for want
// of planes or airfields; the road then gives the pilot his initial squadron
// and clears it.
extern bool campaignResetFlag;

// The weighted strength of a side ("red" or "blue") in the world: its living
// aircraft, tanks, intact artillery and ships.
int sideStrength(const campaignWorld& world, const std::string& side);

// Runs the checks in order; every check that fires resets the campaign again,
// and the message of the last one stands. A killed pilot's log book is reset
// (`pilot::resetAfterDeath`). Before any of this, when a check fires and
// "DataBackup" cannot give the campaign back, the program ends with exit code 1
// and nothing changed (`requireBackupForReset`). The player's side is the side
// of the air groups named by the state's "player" line; a state without a
// player line that names a group gives no side, and a beaten side then counts
// as the enemy.
void checkEndOfCampaign(campaignWorld& world, missionText& state, pilot& player);
