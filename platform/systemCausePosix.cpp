#include "platform/systemCause.h"

// The C library's words for errno; the programs never set a locale, so they are
// those of the "C" locale, ASCII.
std::string systemCause(long long code) {
  return std::error_code(static_cast<int>(code), std::generic_category()).message();
}
