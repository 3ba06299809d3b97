#pragma once
// Writes "VORNMission.briefing": the "[Info]" part with the mission's number and
// the campaign progress report, then one section for every air group that the
// mission generator served (its first plane has an ordinal and a title), headed
// by the group's ordinal in brackets, with its title and briefing lines. The
// file is opened only after everything, the report included, has been gathered.
#include <string>

class campaignWorld;

void writeBriefing(campaignWorld& world, int missionNumber);

// The mission's name as its briefing gives it, which the simulator lists:
// "Vornhold mission No. <number>".
std::string missionTitle(int missionNumber);
