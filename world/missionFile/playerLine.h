#pragma once
// The "player" line of a mission: the first line that holds "player" names the
// player's air group from its tenth character up to its first '.'
// ("  player W_RAF_F_11Sqn.010" names "W_RAF_F_11Sqn"). A mission or state whose
// player line names none of its air groups would give a campaign whose every
// mission names a player who is not there, so the set-up refuses such a template
// and the runs such a state.
#include <string>

// The group text of a line that holds "player".
std::string playerGroupOfLine(const std::string& line);

// The group text of the first line of `missionFile` that holds "player"; empty
// when the file is missing or has no such line.
std::string playerGroupText(const std::string& missionFile);

// Whether the group text names the air group `group`: it is part of the group's
// name. An empty text names no group.
bool playerTextNamesGroup(const std::string& text, const std::string& group);
