#include "setup/campaignFiles.h"

#include "campaign/files/backupSoundness.h"
#include "campaign/files/campaignFileSet.h"
#include "platform/console.h"
#include "platform/fileEntry.h"
#include "platform/heldChanges.h"
#include "platform/pathText.h"
#include "platform/textFile.h"
#include "world/core/campaignFileNames.h"

namespace {

// The same path with '\' and '|' read as folder separators.
std::string folderFromTypedPath(const std::string& typed) {
  std::string generic = typed;
  for (char& c : generic) {
    if (c == '\\' || c == '|') c = '/';
  }
  return generic;
}

// A restored file is written line by line, as its owner would write it: the
// state in the simulator's line ends, every other file with '\n'. False when
// the backup lacks the file.
bool readForRestoring(const std::string& from, const std::string& name, std::string& content) {
  const char* const lineEnd = name == stateFileName ? "\r\n" : "\n";
  return forEachTextLine(from, [&](std::string& line) {
    content += line;
    content += lineEnd;
  });
}

}  // namespace

void removeBackupFolder() {
  // A link in the folder's place goes with the folder, and nothing behind it.
  if (!isLink(backupFolderName)) {
    for (const std::string& name : backedUpFileNames()) {
      const std::string file = std::string(backupFolderName) + "/" + name;
      if (entryKindOf(file) != entryKind::folder) removeWholeFile(file);
    }
  }
  removeFolderIfEmpty(backupFolderName);
}

void backUpCampaignFiles() {
  console& dialogue = console::active();
  commitHeldChanges();
  dialogue.print("\n\nYour campaign files have just been created.\n");
  dialogue.print("Now is the moment to edit Your .dat files and\n");
  dialogue.print("replace generic place names, factory names etc.\n");
  dialogue.print("by proper names. If You wish to do so, please open\n");
  dialogue.print("up the .dat files in a text editor and complete the task.\n");
  dialogue.print("When You' re done, come back to this window and continue.\n\n");
  dialogue.print("Press 'c' and then ENTER to continue.\n\n\n");
  dialogue.readUntilC();

  makeFolder(backupFolderName);
  copyBackedUpFiles(std::string(), backupFolderName);
  dialogue.print("\nJust backed up the files...\n\n");
}

bool restoreFromBackupFolder(const std::string& folder) {
  const std::string backup = folderFromTypedPath(folder);
  console& dialogue = console::active();
  if (!nameTaken(joinedPath(backup, stateFileName))) {
    dialogue.print("\n\nThe folder specified:\n");
    dialogue.print(folder);
    dialogue.print("\n");
    dialogue.print("doesn' t contain a campaign backup!\n\n");
    return false;
  }
  // Every file is checked before one is written, so that a backup that cannot
  // serve leaves the folder as it was.
  for (const backedUpFile& file : backedUpFiles()) {
    const std::string path = joinedPath(backup, file.name);
    std::string cause;
    if ((file.needed || nameTaken(path)) && !regularFileOpens(path, cause)) {
      dialogue.print("\n\n" + path + " could not be read: " + cause + "\n\n");
      return false;
    }
  }
  for (const backedUpFile& file : backedUpFiles()) {
    std::string content;
    if (readForRestoring(joinedPath(backup, file.name), file.name, content)) writeWholeFile(file.name, std::move(content));
  }
  // The copies are held: a backup that its readers would refuse leaves the folder
  // as it was.
  requireSoundBackupCopies(backup, "This backup cannot be restored. Nothing was written.");
  return true;
}
