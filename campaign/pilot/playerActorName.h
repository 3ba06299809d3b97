#pragma once
// The name that the player's aircraft bears in the mission just flown: the first
// line of "VORNMission.mis" that contains "player", from its tenth character on
// (a player line is "  player " and the name). The event log names the player's
// aircraft by it.
#include <optional>
#include <string>

// No name when the file is missing, holds no "player" line, or that line is
// too short to reach its tenth character. A line of exactly nine characters gives
// the empty name.
std::optional<std::string> playerActorName();
