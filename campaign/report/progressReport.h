#pragma once
// The campaign progress report at the head of every briefing: a pending
// end-of-campaign message, the campaign date and the days it has lasted, the
// balance of power of the two sides, and the condition of every production site.
// Reads "factories.dat" and "subcontractors.dat" (built from "VORNMission.state"
// when "factories.dat" is missing) and "campaignTime".
#include <string>

class campaignWorld;

std::string progressReport(campaignWorld& world);

// The tabs that follow a site's name in a condition line, so that the shares
// line up: one for each whole number from length / 11 up to 4.
std::string nameTabs(const std::string& siteName);
