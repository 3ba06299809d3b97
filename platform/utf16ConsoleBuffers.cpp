/*
 * Carries UTF-8 text in and out through UTF-16 reader and writer functions that are passed in.
 * underflow pulls one piece at a time, drops carriage returns, holds back a trailing high
 * surrogate in waiting_, and serves the UTF-8 of the rest from text_. Output is gathered in
 * pending_ and converted only on sync, or once 4096 bytes wait. An unfinished UTF-8 tail is always
 * kept back for the next write.
 */
#include "platform/utf16ConsoleBuffers.h"

#include <utility>

#include "platform/utf8Text.h"

namespace {

bool highSurrogate(char16_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }

constexpr char16_t ctrlZ = 0x1A;

// Written once this much waits, whether or not the program flushes.
constexpr std::size_t pendingLimit = 4096;

}  // namespace

utf16InputBuffer::utf16InputBuffer(reader read) : read_(std::move(read)) {}

utf16InputBuffer::int_type utf16InputBuffer::underflow() {
  while (!ended_) {
    std::u16string piece;
    if (!read_(piece) || piece.empty() || piece.front() == ctrlZ) {
      ended_ = true;
      break;
    }
    std::u16string units = std::move(waiting_);
    waiting_.clear();
    for (const char16_t unit : piece) {
      if (unit != u'\r') units += unit;
    }
    if (!units.empty() && highSurrogate(units.back())) {
      waiting_ = units.substr(units.size() - 1);
      units.pop_back();
    }
    text_ = textOfUtf16(units);
    // A piece that held only carriage returns, or only a lone high surrogate, gives no text, so
    // the next piece is read.
    if (text_.empty()) continue;
    setg(&text_[0], &text_[0], &text_[0] + text_.size());
    return traits_type::to_int_type(text_[0]);
  }
  // At the end of input, a high surrogate whose pair never came is still handed out; textOfUtf16
  // encodes a lone unit by itself.
  if (!waiting_.empty()) {
    text_ = textOfUtf16(waiting_);
    waiting_.clear();
    setg(&text_[0], &text_[0], &text_[0] + text_.size());
    return traits_type::to_int_type(text_[0]);
  }
  return traits_type::eof();
}

utf16OutputBuffer::utf16OutputBuffer(writer write, decoder otherEncoding)
    : write_(std::move(write)), otherEncoding_(std::move(otherEncoding)) {}

utf16OutputBuffer::int_type utf16OutputBuffer::overflow(int_type c) {
  if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
  const char byte = traits_type::to_char_type(c);
  return xsputn(&byte, 1) == 1 ? c : traits_type::eof();
}

std::streamsize utf16OutputBuffer::xsputn(const char* text, std::streamsize size) {
  pending_.append(text, static_cast<std::size_t>(size));
  if (pending_.size() >= pendingLimit && sync() != 0) return 0;
  return size;
}

int utf16OutputBuffer::sync() {
  const std::size_t tail = unfinishedUtf8Tail(pending_.data(), pending_.size());
  const std::string ready = pending_.substr(0, pending_.size() - tail);
  pending_.erase(0, ready.size());
  if (ready.empty()) return 0;
  return write_(utf16OfMixedText(ready, otherEncoding_)) ? 0 : -1;
}
