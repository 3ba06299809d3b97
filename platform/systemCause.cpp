#include "platform/systemCause.h"

#include "platform/utf8Text.h"

std::string systemCause(const std::error_code& error) {
  if (error.category() == std::system_category()) return systemCause(error.value());
  return error.message();
}

std::string causeOfSystemWords(const std::u16string& words) {
  std::u16string cause = words;
  const auto endsIn = [&cause](char16_t unit) { return !cause.empty() && cause.back() == unit; };
  while (endsIn(u'\n') || endsIn(u'\r') || endsIn(u' ') || endsIn(u'\t')) cause.pop_back();
  // A sentence's full stop, in Latin letters and in Chinese or Japanese ones.
  if (endsIn(u'.') || endsIn(u'\u3002')) cause.pop_back();
  return textOfUtf16(cause);
}
