/*
 * Checks that path helpers carry names with letters beyond ASCII as UTF-8 text. The names are
 * converted to std::filesystem paths and back, joined, and made absolute against the working
 * folder. A file named this way is then created, listed, read line by line and removed under the
 * same name.
 */
#include "platform/pathText.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "platform/fileCache.h"
#include "platform/fileEntry.h"
#include "platform/textFile.h"
#include "support/tempFolder.h"

namespace fs = std::filesystem;

namespace {

const std::string cyrillicFolder = "\xD0\x9F\xD0\xB8\xD0\xBB\xD0\xBE\xD1\x82 \xE4\xB8\xAD";  // "Пилот 中"
const std::string cyrillicFile = "\xD0\x91\xD0\xB8\xD1\x82\xD0\xB2\xD0\xB0.mis";           // "Битва.mis"

}  // namespace

// The test's folder itself holds letters beyond ASCII (support/tempFolder.h).
TEST(pathText, theWorkingFolderAndPathsInItAreTheSystemsOwnNames) {
  // Creating tempFolder makes it the working folder, which the prefix check on the working path
  // below confirms.
  tempFolder folder;
  const std::string working = workingFolderPath();
  EXPECT_EQ(systemPath(working), fs::current_path());
  EXPECT_NE(working.find(tempFolderPrefix), std::string::npos) << working;
  EXPECT_EQ(absolutePath(cyrillicFile), joinedPath(working, cyrillicFile));
  // The named folder is never created in this test, so the ".." is resolved without the folder
  // existing on disk.
  EXPECT_EQ(absolutePath(cyrillicFolder + "/../" + cyrillicFile), joinedPath(working, cyrillicFile));
  // An empty base gives the name back unchanged, with no separator added.
  EXPECT_EQ(joinedPath("", cyrillicFile), cyrillicFile);
  // A name joined and passed through systemPath comes back from genericPathText with a '/'
  // separator.
  EXPECT_EQ(genericPathText(systemPath(joinedPath(cyrillicFolder, cyrillicFile))), cyrillicFolder + "/" + cyrillicFile);
}

TEST(pathText, aFileNamedInOtherLettersIsWrittenReadAndRemovedUnderItsName) {
  tempFolder folder;
  const std::string name = cyrillicFolder + "/" + cyrillicFile;
  makeFolder(cyrillicFolder);
  writeWholeFile(name, "[PARTS]\r\n");
  std::set<std::string> listed;
  // Listing through std::filesystem and converting each name back with pathText shows that the
  // name stored on disk is the same UTF-8 text.
  for (const auto& entry : fs::directory_iterator(systemPath(cyrillicFolder))) listed.insert(pathText(entry.path().filename()));
  EXPECT_EQ(listed, std::set<std::string>{cyrillicFile});

  noteOutsideChanges();
  std::string lines;
  // The "\r\n" ending is dropped from the line, which is why the result is "[PARTS]|".
  EXPECT_TRUE(forEachTextLine(name, [&lines](std::string& line) { lines += line + "|"; }));
  EXPECT_EQ(lines, "[PARTS]|");
  EXPECT_EQ(entryKindOf(cyrillicFolder), entryKind::folder);
  EXPECT_TRUE(fileOpensForReading(absolutePath(name)));
  removeWholeFile(name);
  EXPECT_FALSE(nameTaken(name));
  EXPECT_TRUE(fs::is_empty(systemPath(cyrillicFolder)));
}
