#pragma once
// A fresh, empty folder of the test's own that is made the working folder while
// it lives (the programs work in their working folder) and removed afterwards.
#include <filesystem>
#include <string>

class tempFolder {
 public:
  tempFolder();
  ~tempFolder();
  tempFolder(const tempFolder&) = delete;
  tempFolder& operator=(const tempFolder&) = delete;

  const std::filesystem::path& path() const { return folder; }

  // Writes a file in the folder, byte for byte.
  void write(const std::string& name, const std::string& content) const;
  // The file's whole content; empty when it does not exist.
  std::string read(const std::string& name) const;
  bool exists(const std::string& name) const;

 private:
  std::filesystem::path folder;
  std::filesystem::path previous;
};
