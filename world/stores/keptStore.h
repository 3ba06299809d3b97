#pragma once
// The one way a store is read: from its ".dat" file once per version of the files
// it comes from (the file itself, or the mission file it is built from when the
// file is missing), the result kept and handed out to every step that only
// reads it; a step that changes a store copies it (`read`).
//
// A store gives only what is its own: its ".dat" file's name, `readFile(lines)`
// for the lines of that file as the file cache keeps them (a damaged line ends the
// program with the file's report, world/stores/datLines.h's `reportDamagedDatFile`,
// and so does a file of 0 bytes before `readFile` sees it),
// `buildFromMission(missionFile)` for a missing file, and whether that building
// keeps the user's answers in the file. A building that asked the user is not
// kept (platform/fileCache.h's `builtFromFiles`); one that took answers remembered
// from earlier in the run is, for that run only (world/stores/rememberedAnswers.h).
#include <memory>
#include <string>

#include "platform/console.h"
#include "platform/fileCache.h"
#include "platform/textFile.h"
#include "world/core/textLines.h"
#include "world/stores/datLines.h"
#include "world/stores/rememberedAnswers.h"

// What a store built from the mission does with the answers the user typed while
// it was built: write its file at once, so that every later reader in the run
// finds them there instead of asking again, or leave its file unwritten (a
// store whose building asks nothing of its own).
enum class answersOfBuilding { writtenAtOnce, notWritten };

template <typename store>
std::shared_ptr<const store> keptStore(const char* datFile, const std::string& missionFile,
                                       answersOfBuilding answers) {
  static builtFromFiles<store> kept;
  // The mission, and the answers remembered in the run, matter only while the
  // store's file is missing.
  const std::string key =
      fileOpensForReading(datFile) ? std::string() : missionFile + '\n' + rememberedAnswers::inputBesidesFiles();
  return kept.keep(key, [datFile, &missionFile, answers] {
    auto fresh = std::make_shared<store>();
    const textView lines(cachedTextLines(datFile));
    if (lines.opened()) {
      refuseEmptyDatFile(lines, datFile);
      fresh->readFile(lines);
      return fresh;
    }
    // Answers remembered from earlier in the run are the user's as much as typed ones.
    const auto answersSoFar = [] { return console::waits() + rememberedAnswers::taken(); };
    const unsigned long long answersBefore = answersSoFar();
    fresh->buildFromMission(missionFile);
    if (answers == answersOfBuilding::writtenAtOnce && answersSoFar() != answersBefore) fresh->write();
    return fresh;
  });
}
