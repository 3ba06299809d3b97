#pragma once
// A file that this process holds open without sharing it, as another program
// (a virus scanner, a search indexer, an editor) may hold one on Windows: while
// the hold lasts, every other open of the file fails there with a sharing
// violation, in this process and in any other. POSIX has no such hold: `hold`
// then gives false and the reason, for the test's skip.
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <string>
#include <thread>

class exclusiveHold {
 public:
  exclusiveHold() = default;
  ~exclusiveHold();
  exclusiveHold(const exclusiveHold&) = delete;
  exclusiveHold& operator=(const exclusiveHold&) = delete;

  // Whether this system lets a program hold a file from others; when not, why.
  static bool possible(std::string& whyNot);

  // Holds the file `file`, which must be there (a hold made before ends first).
  bool hold(const std::filesystem::path& file, std::string& whyNot);
  // Lets go of it now, or after `delay` from another thread (so that a reader of
  // this thread can wait for it meanwhile); nothing when nothing is held.
  void release();
  void releaseAfter(std::chrono::milliseconds delay);

 private:
  std::intptr_t handle = -1;
  std::thread releaser;
};
