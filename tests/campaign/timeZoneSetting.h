#pragma once
// Sets the TZ environment variable while it lives and restores it afterwards,
// so that a test can run the same steps under several time zones and show that
// nothing the campaign writes depends on the machine's zone.
#include <string>

class timeZoneSetting {
 public:
  explicit timeZoneSetting(const std::string& zone);
  ~timeZoneSetting();
  timeZoneSetting(const timeZoneSetting&) = delete;
  timeZoneSetting& operator=(const timeZoneSetting&) = delete;

 private:
  bool hadZone = false;
  std::string previousZone;
};

// Zones with different offsets, with and without summer time.
extern const char* const testedTimeZones[4];
