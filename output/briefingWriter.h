#pragma once
// Writes "VORNMission.briefing": the "[Info]" part with the mission's number and
// the campaign progress report, then one section for every air group that the
// mission generator served (its first plane has an ordinal and a title), headed
// by the group's ordinal in brackets, with its title and briefing lines. The
// file is opened only after everything, the report included, has been gathered.
class campaignWorld;

void writeBriefing(campaignWorld& world, int missionNumber);
