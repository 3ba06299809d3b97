#pragma once
// The names of the files a campaign keeps in the working folder, one constant
// per file, so that every reader and writer of a file names it the same way and
// a road can say which files its steps read. The names are relative to the
// working folder. The platform's own files (the held changes and their journal)
// are not campaign files and are named in platform/; nor is the lock file.

// The simulator's three files: the campaign's state (a mission file that holds
// the whole war), the mission to fly next, and that mission's briefing.
inline constexpr const char* stateFileName = "VORNMission.state";
inline constexpr const char* missionFileName = "VORNMission.mis";
inline constexpr const char* briefingFileName = "VORNMission.briefing";

// The six databases, built from the state (or the template) when missing.
inline constexpr const char* planesFileName = "planes.dat";
inline constexpr const char* chiefsFileName = "chiefs.dat";
inline constexpr const char* factoriesFileName = "factories.dat";
inline constexpr const char* subcontractorsFileName = "subcontractors.dat";
inline constexpr const char* facilitiesFileName = "facilities.dat";
inline constexpr const char* staticFileName = "static.dat";

// The small files: the campaign clock, the mode (whether a flown mission waits
// to be evaluated), the number of the last mission written, the Blitz setting.
inline constexpr const char* campaignTimeFileName = "campaignTime";
inline constexpr const char* modeFileName = "mode";
inline constexpr const char* missionCountFileName = "MissionCount";
inline constexpr const char* blitzFileName = "cBlitz";

// The pilot's files, which outlive every campaign: his rank titles and his log book.
inline constexpr const char* ranksFileName = "ranks";
inline constexpr const char* logBookFileName = "pilotLogBook";

// The backup folder that holds the campaign's start, and the initial state in it.
inline constexpr const char* backupFolderName = "DataBackup";
inline constexpr const char* backupStateFileName = "DataBackup/VORNMission.state";

// The simulator's event log of the flown mission, and the copy it becomes once
// evaluated.
inline constexpr const char* killLogFileName = "kill.log";
inline constexpr const char* evaluatedKillLogFileName = "kill.log.evaluated";

// The file whose lock a run holds from its start to its end, so that no second
// run works in the folder meanwhile. It holds nothing, may stay between runs, and
// is never backed up, restored or removed with a campaign.
inline constexpr const char* runLockFileName = "vorn-run.lock";
