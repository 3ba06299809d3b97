#pragma once
// The player line of the mission being written. The pilot is read from his
// files ("VORNMission.state" for a new pilot), his squadron is checked against
// the text's file, and his line is added. When he has no planes or airfields
// left, the player line of the campaign's initial state
// ("DataBackup/VORNMission.state") follows instead (after the empty line that
// the pilot then gives when the check itself found it so). The pilot's files
// are not written back.
#include "mission/simulatorFile.h"

class missionText;

void appendPlayerLines(const missionText& text, outputLines& output);
