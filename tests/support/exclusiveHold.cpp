/*
 * On Windows, the hold opens the file with share mode 0 and keeps its handle as an integer, where
 * -1 means nothing is held. On other systems every call reports that holding is impossible.
 * releaseAfter passes the release to a thread, and the destructor and every new hold join that
 * thread first, so two releases never run at once.
 */
#include "support/exclusiveHold.h"

#ifdef _WIN32
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

#include <system_error>
#endif

exclusiveHold::~exclusiveHold() {
  // The thread is joined before the release here, so the delayed thread cannot close the handle
  // while this one does, or after the object is gone.
  if (releaser.joinable()) releaser.join();
  release();
}

#ifdef _WIN32

bool exclusiveHold::possible(std::string&) { return true; }

bool exclusiveHold::hold(const std::filesystem::path& file, std::string& whyNot) {
  if (releaser.joinable()) releaser.join();
  release();
  // Share mode 0 is what makes every other open fail while this handle stays open.
  const HANDLE opened = CreateFileW(file.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (opened == INVALID_HANDLE_VALUE) {
    whyNot = std::error_code(static_cast<int>(GetLastError()), std::system_category()).message();
    return false;
  }
  handle = reinterpret_cast<std::intptr_t>(opened);
  return true;
}

void exclusiveHold::release() {
  if (handle == -1) return;
  CloseHandle(reinterpret_cast<HANDLE>(handle));
  handle = -1;
}

#else

bool exclusiveHold::possible(std::string& whyNot) {
  whyNot = "no program can hold a file from its readers on this system";
  return false;
}

bool exclusiveHold::hold(const std::filesystem::path&, std::string& whyNot) { return possible(whyNot); }

void exclusiveHold::release() {}

#endif

void exclusiveHold::releaseAfter(std::chrono::milliseconds delay) {
  if (releaser.joinable()) releaser.join();
  // The thread captures `this`, so the object must outlive it, which the join in the destructor
  // ensures.
  releaser = std::thread([this, delay] {
    std::this_thread::sleep_for(delay);
    release();
  });
}
