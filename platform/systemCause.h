#pragma once
// The system's own words for the error code its calls leave (errno on POSIX,
// GetLastError() on Windows), as every failure of the platform's system calls
// reports its cause. Only the platform's per-system files use it.
#include <string>
#include <system_error>

// Wide enough for both kinds of code (an int, a DWORD), so neither needs a cast.
inline std::string systemCause(long long code) {
#ifdef _WIN32
  return std::error_code(static_cast<int>(code), std::system_category()).message();
#else
  return std::error_code(static_cast<int>(code), std::generic_category()).message();
#endif
}
