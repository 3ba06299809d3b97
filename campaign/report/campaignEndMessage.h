#pragma once
// The message with which Vornhold's end-of-campaign check announces that it ended
// and reset the campaign: "NoString" when a program starts and while no check has
// reset anything. The progress report of the next briefing opens with it.
#include <string>

extern std::string campaignEndMessage;
