/*
 * Runs a program as a child process with its standard input and output on pipes, with a Windows
 * form and a POSIX form behind the same members, and shared members at the end that build on both.
 * The constructor starts the child or, if that fails, records it as ended with code 127. write and
 * endInput feed the input pipe, readSome appends what the output pipe delivers to `printed`, and
 * reap takes the exit status into `code` and `done`. readUntil and finish call readSome in a loop
 * against a deadline of `patience`. kill, wait and running all go through reap, so the status is
 * taken once and later calls only return it.
 */
#include "support/programProcess.h"

#include <algorithm>

#ifdef _WIN32
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
#else
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

// The test's own environment, passed on unchanged to the spawned program.
extern char** environ;
#endif

#include "platform/pathText.h"
#include "platform/systemCause.h"

namespace {

using steadyClock = std::chrono::steady_clock;

// What a shell reports for a program that could not be started, and, on
// Windows, the exit code a killed program is given: the one a shell reports for
// a program ended by SIGKILL.
constexpr int notStartedCode = 127;
// Only the Windows kill uses it; 137 is also what the POSIX reap reports for a run ended by
// SIGKILL, which is 128 plus 9.
[[maybe_unused]] constexpr int killedCode = 128 + 9;

}  // namespace

#ifdef _WIN32

namespace {

// The class keeps handles as integers, with -1 for none; these two convert between the two forms.
HANDLE handleOf(std::intptr_t value) { return reinterpret_cast<HANDLE>(value); }
std::intptr_t valueOf(HANDLE handle) { return reinterpret_cast<std::intptr_t>(handle); }

// Closing twice does nothing, because the value is reset to -1, so endInput, a failed start and
// the destructor can each close the same end.
void closeHandle(std::intptr_t& value) {
  if (value == -1) return;
  CloseHandle(handleOf(value));
  value = -1;
}

std::string lastError() { return systemCause(GetLastError()); }

}  // namespace

programProcess::programProcess(const std::string& program, const std::filesystem::path& folder) {
  // The child's ends are inherited, this side's are not: a program started later
  // must not hold an earlier one's pipes open.
  SECURITY_ATTRIBUTES inherited = {sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
  HANDLE childInput = nullptr, ourInput = nullptr, ourOutput = nullptr, childOutput = nullptr;
  if (!CreatePipe(&childInput, &ourInput, &inherited, 0)) {
    ADD_FAILURE() << "no pipe for the input of " << program << ": " << lastError();
    done = true;
    code = notStartedCode;
    return;
  }
  // Room for a whole run's output, so that the program never waits for the test
  // while the test writes its input.
  if (!CreatePipe(&ourOutput, &childOutput, &inherited, 1 << 16)) {
    ADD_FAILURE() << "no pipe for the output of " << program << ": " << lastError();
    CloseHandle(childInput);
    CloseHandle(ourInput);
    done = true;
    code = notStartedCode;
    return;
  }
  SetHandleInformation(ourInput, HANDLE_FLAG_INHERIT, 0);
  SetHandleInformation(ourOutput, HANDLE_FLAG_INHERIT, 0);
  inputPipe = valueOf(ourInput);
  outputPipe = valueOf(ourOutput);

  HANDLE errors = nullptr;
  // An inheritable copy of the test's standard error becomes the program's; if duplicating fails,
  // `errors` stays null and is not closed below.
  DuplicateHandle(GetCurrentProcess(), GetStdHandle(STD_ERROR_HANDLE), GetCurrentProcess(), &errors, 0, TRUE,
                  DUPLICATE_SAME_ACCESS);
  STARTUPINFOW startup = {};
  startup.cb = sizeof(startup);
  startup.dwFlags = STARTF_USESTDHANDLES;
  startup.hStdInput = childInput;
  startup.hStdOutput = childOutput;
  startup.hStdError = errors;
  const std::wstring application = systemPath(program).make_preferred().wstring();
  // The quoted path is the first word of a writable command line, since CreateProcessW may write
  // into that buffer, and the quotes keep a path with spaces as one word.
  std::wstring commandLine = L"\"" + application + L"\"";
  PROCESS_INFORMATION started = {};
  // Without a console of its own: its standard handles are the pipes.
  const BOOL ok = CreateProcessW(application.c_str(), commandLine.data(), nullptr, nullptr, TRUE, CREATE_NO_WINDOW,
                                 nullptr, folder.c_str(), &startup, &started);
  // The reason is taken before the CloseHandle calls below, which may change the last error.
  const std::string why = ok ? std::string() : lastError();
  // This side's copies of the child's ends are closed, so the pipes report their end once the
  // program is gone instead of being held open here.
  CloseHandle(childInput);
  CloseHandle(childOutput);
  if (errors != nullptr) CloseHandle(errors);
  if (!ok) {
    ADD_FAILURE() << program << " could not be started: " << why;
    closeHandle(inputPipe);
    closeHandle(outputPipe);
    done = true;
    code = notStartedCode;
    return;
  }
  // Only the process handle is kept, because waiting and killing need no thread handle.
  CloseHandle(started.hThread);
  process = valueOf(started.hProcess);
}

programProcess::~programProcess() {
  // Input is closed before the kill, and output only after the program has been waited for.
  endInput();
  kill();
  closeHandle(outputPipe);
}

void programProcess::write(const std::string& text) {
  std::string::size_type written = 0;
  // The loop stops once endInput has closed the pipe; a failed WriteFile, as when the program has
  // ended, drops the rest without a test failure.
  while (inputPipe != -1 && written < text.size()) {
    DWORD step = 0;
    if (!WriteFile(handleOf(inputPipe), text.data() + written, static_cast<DWORD>(text.size() - written), &step,
                   nullptr)) {
      return;
    }
    written += step;
  }
}

void programProcess::endInput() { closeHandle(inputPipe); }

programProcess::reading programProcess::readSome(steadyClock::time_point deadline) {
  // An anonymous pipe cannot be waited on with a time limit: it is looked into
  // until something came, its writer is gone or the time is up.
  for (;;) {
    DWORD available = 0;
    if (outputPipe == -1 || !PeekNamedPipe(handleOf(outputPipe), nullptr, 0, nullptr, &available, nullptr)) {
      return reading::ended;
    }
    if (available > 0) {
      char buffer[4096];
      DWORD got = 0;
      // Asking for no more than is available, and at most 4096 bytes, keeps ReadFile from
      // blocking.
      if (!ReadFile(handleOf(outputPipe), buffer, std::min<DWORD>(available, sizeof(buffer)), &got, nullptr)) {
        return reading::ended;
      }
      printed.append(buffer, got);
      return reading::more;
    }
    // The deadline is checked only when nothing is waiting, so output already in the pipe is still
    // taken after it passes.
    if (steadyClock::now() >= deadline) return reading::timedOut;
    Sleep(10);
  }
}

bool programProcess::reap(bool block) {
  if (done) return true;
  // Without `block` the wait lasts 0 ms, so a program that is still running returns false at once.
  if (WaitForSingleObject(handleOf(process), block ? INFINITE : 0) != WAIT_OBJECT_0) return false;
  DWORD exitCode = 0;
  GetExitCodeProcess(handleOf(process), &exitCode);
  code = static_cast<int>(exitCode);
  closeHandle(process);
  done = true;
  return true;
}

void programProcess::kill() {
  // A program that has not ended is given exit code 137 here, the same code the POSIX reap derives
  // for SIGKILL.
  if (!reap(false)) TerminateProcess(handleOf(process), killedCode);
  wait();
}

#else

namespace {

void closeDescriptor(std::intptr_t& descriptor) {
  if (descriptor == -1) return;
  ::close(static_cast<int>(descriptor));
  descriptor = -1;
}

}  // namespace

programProcess::programProcess(const std::string& program, const std::filesystem::path& folder) {
  // Every end closes on exec: a program started later must not hold an earlier
  // one's pipes open. The child's own ends become its 0 and 1 without that flag.
  int toChild[2] = {-1, -1};
  int fromChild[2] = {-1, -1};
  // If the second pipe fails, the first pipe's ends are open, and the -1 defaults mark the second
  // pipe's ends as never opened, so the loop closes only real descriptors.
  if (::pipe2(toChild, O_CLOEXEC) != 0 || ::pipe2(fromChild, O_CLOEXEC) != 0) {
    ADD_FAILURE() << "no pipes for " << program << ": " << std::strerror(errno);
    for (int descriptor : {toChild[0], toChild[1], fromChild[0], fromChild[1]}) {
      if (descriptor != -1) ::close(descriptor);
    }
    done = true;
    code = notStartedCode;
    return;
  }
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, toChild[0], 0);
  posix_spawn_file_actions_adddup2(&actions, fromChild[1], 1);
  posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
  char* argv[] = {const_cast<char*>(program.c_str()), nullptr};
  pid_t started = -1;
  // posix_spawn returns its error number instead of setting errno, which is why strerror takes
  // `error` below.
  const int error = posix_spawn(&started, program.c_str(), &actions, nullptr, argv, environ);
  posix_spawn_file_actions_destroy(&actions);
  ::close(toChild[0]);
  ::close(fromChild[1]);
  // The child's ends were just closed on this side, so the output reads end-of-file once the
  // program is gone and writes to the input fail with EPIPE. This side's ends are stored before
  // the error check so the failure path can close them through closeDescriptor.
  inputPipe = toChild[1];
  outputPipe = fromChild[0];
  if (error != 0) {
    ADD_FAILURE() << program << " could not be started: " << std::strerror(error);
    closeDescriptor(inputPipe);
    closeDescriptor(outputPipe);
    done = true;
    code = notStartedCode;
    return;
  }
  process = started;
}

programProcess::~programProcess() {
  endInput();
  kill();
  closeDescriptor(outputPipe);
}

void programProcess::write(const std::string& text) {
  // A program that has ended reads no more: SIGPIPE, which would end the test
  // process, is held back while writing and taken if the write raised it.
  sigset_t pipeSignal;
  sigset_t previous;
  sigemptyset(&pipeSignal);
  sigaddset(&pipeSignal, SIGPIPE);
  pthread_sigmask(SIG_BLOCK, &pipeSignal, &previous);
  bool broken = false;
  std::string::size_type written = 0;
  while (inputPipe != -1 && written < text.size()) {
    const ssize_t step = ::write(static_cast<int>(inputPipe), text.data() + written, text.size() - written);
    if (step < 0) {
      if (errno == EINTR) continue;
      broken = errno == EPIPE;
      break;
    }
    written += static_cast<std::string::size_type>(step);
  }
  // This runs only when SIGPIPE was not blocked before, because restoring the mask would otherwise
  // deliver the pending signal; if it was already blocked, it stays pending as it would without
  // this call.
  if (broken && !sigismember(&previous, SIGPIPE)) {
    const timespec atOnce = {0, 0};
    sigtimedwait(&pipeSignal, nullptr, &atOnce);
  }
  pthread_sigmask(SIG_SETMASK, &previous, nullptr);
}

void programProcess::endInput() { closeDescriptor(inputPipe); }

programProcess::reading programProcess::readSome(steadyClock::time_point deadline) {
  if (outputPipe == -1) return reading::ended;
  for (;;) {
    // The milliseconds left are truncated, so less than 1 ms left counts as timed out, and each
    // poll waits only for what remains of the one deadline.
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - steadyClock::now()).count();
    if (left <= 0) return reading::timedOut;
    pollfd watched = {static_cast<int>(outputPipe), POLLIN, 0};
    const int ready = ::poll(&watched, 1, static_cast<int>(left));
    if (ready < 0 && errno == EINTR) continue;
    if (ready < 0) return reading::ended;
    if (ready == 0) return reading::timedOut;
    char buffer[4096];
    // This is one read after poll reports the pipe ready; 0 bytes means every writer has closed
    // the pipe, so the program's output has ended.
    const ssize_t got = ::read(static_cast<int>(outputPipe), buffer, sizeof(buffer));
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) return reading::ended;
    printed.append(buffer, static_cast<std::string::size_type>(got));
    return reading::more;
  }
}

bool programProcess::reap(bool block) {
  if (done) return true;
  int status = 0;
  pid_t waited = -1;
  do {
    // The call is retried on EINTR; with WNOHANG, waitpid returns 0 while the program runs, which
    // leaves `done` false.
    waited = ::waitpid(static_cast<pid_t>(process), &status, block ? 0 : WNOHANG);
  } while (waited < 0 && errno == EINTR);
  if (waited == 0) return false;
  done = true;
  if (waited < 0) {
    // A failed wait sets `done` with code 127, so later calls do not wait again.
    code = notStartedCode;
  } else {
    // A normal exit keeps its status, and a signal gives 128 plus its number, so SIGKILL, which is
    // 9, gives 137.
    code = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  }
  return true;
}

void programProcess::kill() {
  // The signal is sent only to a program that reap has not collected yet.
  if (!reap(false)) ::kill(static_cast<pid_t>(process), SIGKILL);
  wait();
}

#endif

// This does not block, and it also takes the exit status if the program has just ended.
bool programProcess::running() { return !reap(false); }

int programProcess::wait() {
  // After a failed start, reap returns at once and `code` is 127.
  reap(true);
  return code;
}

::testing::AssertionResult programProcess::readUntil(const std::string& text) {
  // There is one deadline for the whole call, however many reads it takes.
  const steadyClock::time_point deadline = steadyClock::now() + patience;
  for (;;) {
    // The search starts at `found`, where the last match ended: with "abcabc" printed, two
    // readUntil("abc") calls match at 0 and at 3, and a third waits for more output.
    const std::string::size_type at = printed.find(text, found);
    if (at != std::string::npos) {
      found = at + text.size();
      return ::testing::AssertionSuccess();
    }
    switch (readSome(deadline)) {
      case reading::more:
        break;
      case reading::ended:
        return ::testing::AssertionFailure() << "the program ended before it printed \"" << text
                                             << "\"; it printed:\n"
                                             << printed;
      case reading::timedOut:
        return ::testing::AssertionFailure() << "the program did not print \"" << text << "\" within "
                                             << patience.count() << " s; it printed:\n"
                                             << printed;
    }
  }
}

int programProcess::finish() {
  // Closing input first lets a program that reads to the end of its input finish, and reading
  // output to its end keeps the program from waiting on a full pipe.
  endInput();
  const steadyClock::time_point deadline = steadyClock::now() + patience;
  reading outcome = reading::more;
  while (outcome == reading::more) outcome = readSome(deadline);
  if (outcome == reading::timedOut) {
    ADD_FAILURE() << "the program still ran after " << patience.count() << " s; it printed:\n" << printed;
    // After the kill, wait below returns the killed program's code, 137, unless the program ended
    // just before.
    kill();
  }
  return wait();
}
