#pragma once
// Every file of a campaign folder that a run of either program reads, named as
// the programs name them: the campaign's own, the pilot's, the event log with its
// evaluated copy, and the backup's.
#include <string>
#include <vector>

inline const std::vector<std::string>& campaignFilesRead() {
  static const std::vector<std::string> names = {
      "VORNMission.state", "VORNMission.mis", "VORNMission.briefing", "planes.dat", "chiefs.dat", "factories.dat",
      "subcontractors.dat", "facilities.dat", "static.dat", "campaignTime", "mode", "MissionCount", "cBlitz", "ranks",
      "pilotLogBook", "kill.log", "kill.log.evaluated", "DataBackup/VORNMission.state", "DataBackup/campaignTime",
      "DataBackup/mode", "DataBackup/chiefs.dat", "DataBackup/facilities.dat", "DataBackup/factories.dat",
      "DataBackup/planes.dat", "DataBackup/static.dat", "DataBackup/subcontractors.dat", "DataBackup/cBlitz"};
  return names;
}
