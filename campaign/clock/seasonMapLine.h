#pragma once
// The map line of the mission being written. With the Blitz edition ("cBlitz"
// set) it is the English Channel map of the campaign's season; otherwise the
// text's own map line: in Vornforge the first line that contains "MAP", in
// Vornhold the last (world/core/programForm.h chooses), the empty text when none does.
// Reads "campaignTime" and then "cBlitz" on every call, asking at the console for
// whichever is missing.
#include <string>

class missionText;

std::string seasonMapLine(const missionText& text);
