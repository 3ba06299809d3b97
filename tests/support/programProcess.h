#pragma once
// A program executable run in a process of its own, as a user starts it, in a
// given working folder: the test writes its standard input and reads its
// standard output through pipes, so that it can hold one run at a pause while
// another starts, kill a run, and see what each printed and how it ended. Its
// errors go where the test's own go. The programs never start a process; only
// tests do, on POSIX and on Windows alike.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <string>

class programProcess {
 public:
  // Long enough for a whole run under an emulator; a program that neither
  // prints what is awaited nor ends fails the test instead of hanging it.
  static constexpr std::chrono::seconds patience{60};

  // Starts `program` (a path) with `folder` as its working folder. A program
  // that cannot be started fails the test and counts as one that ended with
  // exit code 127, as a shell reports it.
  programProcess(const std::string& program, const std::filesystem::path& folder);
  // Kills the program if it still runs and waits for it: none is left behind.
  ~programProcess();
  programProcess(const programProcess&) = delete;
  programProcess& operator=(const programProcess&) = delete;

  // Writes to its input. Text the program no longer reads, having ended, is
  // dropped.
  void write(const std::string& text);
  // Closes its input: the program then finds its input ended.
  void endInput();

  // Reads its output until `text` has appeared after the end of what the last
  // successful call found; a failure, naming what was printed, when the program
  // ends first or `patience` passes.
  ::testing::AssertionResult readUntil(const std::string& text);
  // Closes its input, reads its output to its end and waits for the program; its
  // exit code. A program still running after `patience` fails the test and is
  // killed.
  int finish();

  // Whether it has not ended yet.
  bool running();
  // Ends it at once, as a kill from outside does, and waits for it.
  void kill();
  // Waits for its end; its exit code (on POSIX 128 plus the signal's number when
  // a signal ended it).
  int wait();

  // Everything read from its output so far, byte for byte.
  const std::string& output() const { return printed; }

 private:
  enum class reading { more, ended, timedOut };
  // Waits until `deadline` for output and appends what came.
  reading readSome(std::chrono::steady_clock::time_point deadline);
  // Takes the exit status if the program has ended; with `block`, waits for it.
  bool reap(bool block);

  std::string printed;
  std::string::size_type found = 0;  // where the next `readUntil` looks from
  bool done = false;
  int code = 0;
  // The system's handles: the process (its id on POSIX), and this side's ends of
  // the input and output pipes.
  std::intptr_t process = -1;
  std::intptr_t inputPipe = -1;
  std::intptr_t outputPipe = -1;
};
