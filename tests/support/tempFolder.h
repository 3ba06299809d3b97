#pragma once
// A fresh, empty folder of the test's own that is made the working folder while
// it lives (the programs work in their working folder) and removed afterwards.
// Its name holds Latin, Cyrillic and Chinese letters, as a user's folders may,
// so that every test that touches files runs through such a path.
#include <filesystem>
#include <string>

// The beginning of every such folder's name (UTF-8).
extern const char* const tempFolderPrefix;

class tempFolder {
 public:
  tempFolder();
  ~tempFolder();
  tempFolder(const tempFolder&) = delete;
  tempFolder& operator=(const tempFolder&) = delete;

  const std::filesystem::path& path() const { return folder; }
  // A path beside the folder: its name followed by `ending`. What a test puts
  // there is the test's to remove.
  std::filesystem::path beside(const std::string& ending) const;

  // Names are UTF-8 texts (platform/pathText.h).
  // Writes a file in the folder, byte for byte.
  void write(const std::string& name, const std::string& content) const;
  // The file's whole content; empty when it does not exist.
  std::string read(const std::string& name) const;
  bool exists(const std::string& name) const;

 private:
  std::filesystem::path folder;
  std::filesystem::path previous;
};
