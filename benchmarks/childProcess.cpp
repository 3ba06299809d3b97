#include "childProcess.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>

extern char** environ;

childProcess::childProcess(const std::string& program, const std::vector<std::string>& arguments,
                           const std::string& folder, const std::string& inputFile) {
  std::vector<char*> argv;
  argv.push_back(const_cast<char*>(program.c_str()));
  for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);

  // Spawning rather than forking: the benchmark holds large templates, and a
  // fork would copy their page tables inside the time measured.
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // The input is opened before the change of folder, so that a relative name
  // means what it means to the caller.
  posix_spawn_file_actions_addopen(&actions, 0, inputFile.c_str(), O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
  pid_t started = -1;
  if (posix_spawn(&started, program.c_str(), &actions, nullptr, argv.data(), environ) == 0) {
    pid = started;
  } else {
    done = true;
    code = 127;
  }
  posix_spawn_file_actions_destroy(&actions);
}

childProcess::~childProcess() { wait(); }

void childProcess::take(int status) {
  done = true;
  code = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

bool childProcess::reap(int options) {
  int status = 0;
  const pid_t waited = ::waitpid(pid, &status, options);
  if (waited == pid) take(status);
  if (waited < 0 && errno != EINTR) {
    done = true;
    code = 127;
  }
  return done;
}

int childProcess::wait() {
  // `done` first: a child already reaped, or never started (pid -1, which
  // waitpid takes as any child), is not waited for again.
  while (!done && !reap(0)) {
  }
  return code;
}

bool childProcess::ended() { return done || reap(WNOHANG); }

int runProcess(const std::string& program, const std::vector<std::string>& arguments,
               const std::string& folder, const std::string& inputFile) {
  return childProcess(program, arguments, folder, inputFile).wait();
}
