/*
 * Turns inotify events from a folder tree into an ordered list of commits. The constructor watches
 * the root and each subfolder it finds, mapping every watch descriptor to its folder's relative
 * path. `collect` drains the non-blocking descriptor and passes each event to `take`, which
 * watches new folders and files each step into the commit whose journal stands or into a commit of
 * its own. `journalOpen` and `unfinished` carry state from one event to the next, so events must
 * be taken in their order.
 */
#include "commitObserver.h"

#include <poll.h>
#include <sys/inotify.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "platform/commitJournal.h"
#include "platform/heldChanges.h"

namespace fs = std::filesystem;

namespace {

bool endsWith(const std::string& text, const std::string& tail) {
  return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

}  // namespace

commitObserver::commitObserver(const std::string& folder) : root(folder) {
  descriptor = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
  if (descriptor < 0) {
    failed = std::string("inotify: ") + std::strerror(errno);
    return;
  }
  watch("");
  std::error_code error;
  // An error stops the walk, and the folders it had not reached yet stay unwatched.
  for (fs::recursive_directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
    if (entry->is_directory(error)) watch(fs::relative(entry->path(), folder).generic_string());
  }
}

commitObserver::~commitObserver() {
  if (descriptor >= 0) ::close(descriptor);
}

void commitObserver::watch(const std::string& relative) {
  const std::string path = relative.empty() ? root : root + "/" + relative;
  // A file rewritten in place, rather than created or renamed in, raises none of these events.
  const int watched = ::inotify_add_watch(descriptor, path.c_str(), IN_MOVED_TO | IN_DELETE | IN_CREATE);
  if (watched < 0) {
    failed = path + ": " + std::strerror(errno);
    return;
  }
  folders[watched] = relative;
}

void commitObserver::take(int watched, unsigned mask, const std::string& name) {
  const auto folder = folders.find(watched);
  if (folder == folders.end() || name.empty()) return;
  const std::string path = folder->second.empty() ? name : folder->second + "/" + name;
  if (mask & IN_ISDIR) {
    if (mask & IN_CREATE) watch(path);
    return;
  }
  if (mask & IN_CREATE) return;  // files are made as temporaries and renamed into place
  if (endsWith(name, temporaryFileEnding)) return;
  // The journal arriving by rename opens a commit; its removal moves the gathered steps into
  // `finished` as one commit.
  if (path == commitJournalName) {
    if (mask & IN_MOVED_TO) {
      journalOpen = true;
    } else {
      finished.push_back(unfinished);
      unfinished.clear();
      journalOpen = false;
    }
    return;
  }
  const commitStep step{path, (mask & IN_DELETE) != 0};
  if (journalOpen) {
    unfinished.push_back(step);
  } else {
    finished.push_back({step});
  }
}

void commitObserver::collect(int milliseconds) {
  if (descriptor < 0) return;
  pollfd waiting{descriptor, POLLIN, 0};
  ::poll(&waiting, 1, milliseconds);
  alignas(inotify_event) char buffer[64 * 1024];
  for (;;) {
    const ssize_t got = ::read(descriptor, buffer, sizeof buffer);
    // Once the non-blocking descriptor is drained, read fails with EAGAIN and the call ends.
    if (got <= 0) return;
    for (ssize_t at = 0; at < got;) {
      const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
      // An overflow event carries watch descriptor -1, which `folders` never holds, so `take`
      // drops it.
      if (event->mask & IN_Q_OVERFLOW) failed = "inotify: events were lost";
      take(event->wd, event->mask, event->len > 0 ? std::string(event->name) : std::string());
      // Each record is the fixed header plus `len` bytes of null-padded name.
      at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
    }
  }
}
