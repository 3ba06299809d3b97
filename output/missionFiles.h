#pragma once
// The last stretch of both programs' roads: every air group is given its
// mission, "VORNMission.mis" is written, the mission count moves on, the briefing
// is written under the new number, the pilot's pending message is cleared and his
// files saved, the front line is laid and appended, and "mode" becomes 1.
#include "campaign/files/modeFlag.h"
#include "campaign/pilot/pilot.h"
#include "mission/campaignWorld.h"
#include "mission/missionText.h"

// `state` is the text of "VORNMission.state", `player` placed in his flight.
// Returns the new mission's number.
int writeMissionFiles(campaignWorld& world, const missionText& state, pilot& player,
                       modeFlag& mode);
