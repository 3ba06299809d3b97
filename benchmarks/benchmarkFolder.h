#pragma once
// A folder of a benchmark's own under the system's temporary folder, made under a
// name that nothing there had: benchmarks run side by side (a check of the
// benchmarks beside a timed run, two users of one machine) never share a folder
// nor remove each other's. It is removed with everything in it when it ends.
#include <filesystem>
#include <string>

class benchmarkFolder {
 public:
  // The name begins with `purpose`, so that a folder left by a killed run says
  // whose it is.
  explicit benchmarkFolder(const std::string& purpose);
  ~benchmarkFolder();
  benchmarkFolder(const benchmarkFolder&) = delete;
  benchmarkFolder& operator=(const benchmarkFolder&) = delete;

  const std::filesystem::path& path() const { return folder; }

  // Makes it the working folder, as a program works in its campaign folder, and
  // tells the file cache so; the working folder of before comes back when it
  // ends, however often it was entered.
  void enter();

 private:
  std::filesystem::path folder;
  std::filesystem::path previous;  // empty while never entered
};
