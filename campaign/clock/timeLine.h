#pragma once
// The time line of the mission being written: "  TIME " and the campaign clock's
// hour ("  TIME 14" at 14:00). Reads "campaignTime" (asking the start date when
// it is missing).
#include <string>

std::string timeLine();
