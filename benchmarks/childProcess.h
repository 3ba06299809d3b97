#pragma once
// A program run as a child process for the benchmarks of whole runs, started
// without a shell: in a working folder of its own, its standard input read from a
// file, its output and errors discarded. POSIX only; the programs themselves
// never start a process.
#include <string>
#include <vector>

class childProcess {
 public:
  // Starts `program` with `arguments` in `folder`. A program that cannot be
  // started counts as one that ended with exit code 127, as a shell reports it.
  childProcess(const std::string& program, const std::vector<std::string>& arguments,
               const std::string& folder, const std::string& inputFile);
  // Waits for the child, so that none is left behind.
  ~childProcess();
  childProcess(const childProcess&) = delete;
  childProcess& operator=(const childProcess&) = delete;

  // Waits for the end; the exit code, or 128 plus the signal's number when a
  // signal ended it.
  int wait();
  // Whether it has ended, without waiting.
  bool ended();

 private:
  void take(int status);
  // One waitpid with `options`, its outcome taken; whether the child has ended.
  bool reap(int options);

  int pid = -1;
  bool done = false;
  int code = 0;
};

// Starts the program and waits for it; its exit code as `childProcess::wait`
// gives it.
int runProcess(const std::string& program, const std::vector<std::string>& arguments,
               const std::string& folder, const std::string& inputFile);
