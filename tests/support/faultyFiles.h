#pragma once
// A stand-in for the system's file operations (platform/systemFiles.h) that
// counts every operation that changes the disk (a write, a rename, a removal, a
// folder made, removed or flushed) and, at the Nth of them, fails it or ends the process
// there as a kill would, without cleaning anything up. Works in the process
// itself, whatever the file permissions and whoever runs the tests. It is the
// active instance while it lives.
#include <string>

#include "platform/systemFiles.h"

class faultyFiles : public systemFiles {
 public:
  enum class fault { none, fail, kill };
  // The exit code of a process ended as a kill would end it.
  static constexpr int killedExitCode = 86;
  // The cause a failed operation gives.
  static constexpr const char* failureCause = "simulated failure";

  explicit faultyFiles(long at = 0, fault kind = fault::none);
  ~faultyFiles() override;
  faultyFiles(const faultyFiles&) = delete;
  faultyFiles& operator=(const faultyFiles&) = delete;

  // The operations counted so far.
  long count() const { return counted; }

  bool writeFlushed(const std::string& file, const std::string& content, std::string& cause) override;
  bool replace(const std::string& from, const std::string& to, std::string& cause) override;
  bool remove(const std::string& file, std::string& cause) override;
  bool makeFolder(const std::string& folder, std::string& cause) override;
  bool removeFolder(const std::string& folder, std::string& cause) override;
  bool flushFolder(const std::string& folder, std::string& cause) override;

 private:
  // Counts one operation; true when it is the one to fail (a kill ends here).
  bool faultHere(std::string& cause);

  long at;
  fault kind;
  long counted = 0;
};
