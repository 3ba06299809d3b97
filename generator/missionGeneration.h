#pragma once
// Gives every air group of both sides a task for the mission about to be
// written: a combat mission with its flight plan and briefing lines, "NO MISSION
// AVAILABLE" when its planes cannot take off, or "FREE FLIGHT" when no category
// of mission can use it. Everything is written into the first plane of each
// group and into the targets' counters and flags; nothing reaches a file. The
// grid names of the briefings come from "VORNMission.state".
#include "generator/playerRecord.h"
#include "mission/campaignWorld.h"

class pilot;

// The lists are walked red bombers, blue bombers, red jabos, blue jabos, red
// fighters, blue fighters; the fighters come last because their steps read the
// plans made for the others. Group ordinals run 1, 2, 3 ... over all six lists.
void generateMissions(campaignWorld& world, const pilot& player);
void generateMissions(campaignWorld& world, const playerRecord& player);
