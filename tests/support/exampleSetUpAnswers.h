#pragma once
// The answers to Vornforge's questions for the example campaign, as the folder
// it runs in asks for them: the removal pause of an old campaign first, and no
// nation or name for a pilot whose log book is there already. A set-up stopped
// after its first step (a state, but neither a mission nor a backup of it, and
// no mission counted) is finished from its edit pause: only its three pauses
// are asked (the edit, the check of the databases, the last). One whose last
// commit was decided but not carried out is finished as the run starts, which
// then asks only its last pause.
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/commitJournal.h"
#include "platform/heldChanges.h"
#include "platform/pathText.h"
#include "setup/vornforgeRoad.h"
#include "support/tempFolder.h"

// Whether the working folder holds the journal of a set-up's last commit, which
// the next Vornforge finishes and then only tells of.
inline bool setUpsLastCommitLeft() {
  std::ifstream file(systemPath(commitJournalName), std::ios::binary);
  const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  commitJournal journal;
  return readJournalText(text, journal) && journal.label == firstMissionCommit;
}

inline std::string exampleSetUpAnswers(const std::string& examplesFolder, const tempFolder& folder) {
  std::ifstream file(systemPath(examplesFolder + "/vornforge-answers.txt"), std::ios::binary);
  std::vector<std::string> lines;
  for (std::string line; std::getline(file, line);) lines.push_back(line);
  if (setUpsLastCommitLeft()) return "c\n";
  const bool unfinished = folder.exists("VORNMission.state") && !folder.exists("VORNMission.mis") &&
                          !folder.exists("DataBackup/VORNMission.state") &&
                          (!folder.exists("MissionCount") || folder.read("MissionCount") == "0");
  if (unfinished) return "c\nc\nc\n";
  const std::size_t nation = lines.size() - 6;  // nation, name, then four pauses
  std::string answers = folder.exists("VORNMission.state") ? "c\n" : "";
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const bool pilotQuestion = i == nation || i == nation + 1;
    if (!(pilotQuestion && folder.exists("pilotLogBook"))) answers += lines[i] + "\n";
  }
  return answers;
}
