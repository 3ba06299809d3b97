#pragma once
// The one way a store is read: from its ".dat" file once per version of the files
// it comes from (the file itself, or the mission file it is built from when the
// file does not open), the result kept and handed out to every step that only
// reads it; a step that changes a store copies it (`appendCopies`).
//
// A store provides `readFromFiles(missionFile)`, its reading proper, and its
// ".dat" file's name; a building that asked the user is not kept (its answers
// are in the store's file by then, platform/fileCache.h's `builtFromFiles`).
#include <memory>
#include <string>

#include "platform/fileCache.h"
#include "platform/textFile.h"
#include "world/ptrList.h"

template <typename store>
std::shared_ptr<const store> keptStore(const char* datFile, const std::string& missionFile) {
  static builtFromFiles<store> kept;
  // The mission matters only while the store's file is missing.
  const std::string key = fileOpensForReading(datFile) ? std::string() : missionFile;
  return kept.keep(key, [&missionFile] {
    auto fresh = std::make_shared<store>();
    fresh->readFromFiles(missionFile);
    return fresh;
  });
}
