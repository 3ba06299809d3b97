/*
 * Implements timeZoneSetting: the constructor saves whether TZ was set and its value before
 * setting the new zone, and the destructor puts that value back or removes TZ; setZone and
 * clearZone wrap the Windows and POSIX environment calls.
 */
#include "timeZoneSetting.h"

#include <cstdlib>

const char* const testedTimeZones[4] = {"UTC", "Europe/London", "America/New_York",
                                        "Asia/Kolkata"};

namespace {

void setZone(const std::string& zone) {
#ifdef _WIN32
  _putenv_s("TZ", zone.c_str());
#else
  setenv("TZ", zone.c_str(), 1);
#endif
}

void clearZone() {
#ifdef _WIN32
  // On Windows, _putenv_s with an empty value removes the variable.
  _putenv_s("TZ", "");
#else
  unsetenv("TZ");
#endif
}

}  // namespace

timeZoneSetting::timeZoneSetting(const std::string& zone) {
  if (const char* previous = std::getenv("TZ")) {
    hadZone = true;
    // Copied because the pointer getenv returns may not stay valid once setZone changes the
    // environment.
    previousZone = previous;
  }
  setZone(zone);
}

timeZoneSetting::~timeZoneSetting() {
  if (hadZone) {
    setZone(previousZone);
  } else {
    clearZone();
  }
}
