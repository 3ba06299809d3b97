/*
 * Converts between UTF-8 and UTF-16 and checks UTF-8 with one decoder, sequenceAt. It accepts only
 * well-formed sequences: no overlong forms, nothing above U+10FFFF and, unless asked, no
 * surrogates. isUtf8Text refuses surrogates. utf16OfMixedText accepts them and hands every run of
 * undecodable bytes to a caller's decoder.
 */
#include "platform/utf8Text.h"

namespace {

constexpr char16_t replacementCharacter = 0xFFFD;

bool continuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

// The range the second byte of a sequence must lie in, after its first byte;
// false for a byte that begins no sequence of more than one byte.
bool secondByteRange(unsigned char first, bool withSurrogates, unsigned char& low, unsigned char& high,
                     std::size_t& length) {
  // After E0, ED, F0 and F4 the second byte's range is narrowed to shut out overlong forms,
  // surrogates and points above U+10FFFF. For example, after F4 it must lie in 80..8F, so F4 90 80
  // 80 (U+110000) is refused.
  low = 0x80;
  high = 0xBF;
  if (first >= 0xC2 && first <= 0xDF) {
    length = 2;
  } else if (first >= 0xE0 && first <= 0xEF) {
    length = 3;
    if (first == 0xE0) low = 0xA0;
    if (first == 0xED && !withSurrogates) high = 0x9F;
  } else if (first >= 0xF0 && first <= 0xF4) {
    length = 4;
    if (first == 0xF0) low = 0x90;
    if (first == 0xF4) high = 0x8F;
  } else {
    return false;
  }
  return true;
}

// The length of the well-formed sequence at `at` (0 when none begins there) and
// its code point.
std::size_t sequenceAt(const std::string& text, std::size_t at, bool withSurrogates, char32_t& point) {
  const auto byte = [&text](std::size_t k) { return static_cast<unsigned char>(text[k]); };
  const unsigned char first = byte(at);
  if (first < 0x80) {
    point = first;
    return 1;
  }
  unsigned char low = 0;
  unsigned char high = 0;
  std::size_t length = 0;
  if (!secondByteRange(first, withSurrogates, low, high, length) || text.size() - at < length) return 0;
  if (byte(at + 1) < low || byte(at + 1) > high) return 0;
  for (std::size_t k = 2; k < length; ++k) {
    if (!continuation(byte(at + k))) return 0;
  }
  // The first byte keeps its low 7 - length bits. For E2 82 AC, length 3 keeps E2 & 0x0F = 2, and
  // then (2 << 6 | 2) << 6 | 0x2C gives 0x20AC.
  point = first & (0xFF >> (length + 1));
  for (std::size_t k = 1; k < length; ++k) point = (point << 6) | (byte(at + k) & 0x3F);
  return length;
}

void appendUtf16(std::u16string& units, char32_t point) {
  if (point < 0x10000) {
    units += static_cast<char16_t>(point);
    return;
  }
  // A point above 0xFFFF becomes a pair. U+1F600 less 0x10000 is 0xF600, which gives 0xD800 + 0x3D
  // = 0xD83D and 0xDC00 + 0x200 = 0xDE00.
  point -= 0x10000;
  units += static_cast<char16_t>(0xD800 + (point >> 10));
  units += static_cast<char16_t>(0xDC00 + (point & 0x3FF));
}

void appendUtf8(std::string& text, char32_t point) {
  if (point < 0x80) {
    text += static_cast<char>(point);
  } else if (point < 0x800) {
    text += static_cast<char>(0xC0 | (point >> 6));
    text += static_cast<char>(0x80 | (point & 0x3F));
  } else if (point < 0x10000) {
    text += static_cast<char>(0xE0 | (point >> 12));
    text += static_cast<char>(0x80 | ((point >> 6) & 0x3F));
    text += static_cast<char>(0x80 | (point & 0x3F));
  } else {
    text += static_cast<char>(0xF0 | (point >> 18));
    text += static_cast<char>(0x80 | ((point >> 12) & 0x3F));
    text += static_cast<char>(0x80 | ((point >> 6) & 0x3F));
    text += static_cast<char>(0x80 | (point & 0x3F));
  }
}

}  // namespace

std::u16string utf16OfText(const std::string& text) {
  return utf16OfMixedText(text, [](const std::string& bytes) { return std::u16string(bytes.size(), replacementCharacter); });
}

std::string textOfUtf16(const std::u16string& units) {
  std::string text;
  text.reserve(units.size());
  for (std::size_t k = 0; k < units.size(); ++k) {
    char32_t point = units[k];
    const bool high = point >= 0xD800 && point <= 0xDBFF;
    // A high surrogate followed by a low one joins into one point; any other unit, a lone
    // surrogate too, is encoded by itself.
    if (high && k + 1 < units.size() && units[k + 1] >= 0xDC00 && units[k + 1] <= 0xDFFF) {
      point = 0x10000 + ((point - 0xD800) << 10) + (units[++k] - 0xDC00);
    }
    appendUtf8(text, point);
  }
  return text;
}

bool isUtf8Text(const std::string& text) {
  char32_t point = 0;
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t length = sequenceAt(text, at, false, point);
    if (length == 0) return false;
    at += length;
  }
  return true;
}

std::size_t unfinishedUtf8Tail(const char* text, std::size_t size) {
  // Looks back at most three bytes for the lead byte. The tail waits only when its sequence needs
  // more bytes than are there and its second byte is in range. For text ending in E2 82, the lead
  // byte at back 2 needs 3 bytes, so 2 bytes wait.
  for (std::size_t back = 1; back <= 3 && back <= size; ++back) {
    const auto byte = static_cast<unsigned char>(text[size - back]);
    if (continuation(byte)) continue;
    unsigned char low = 0;
    unsigned char high = 0;
    std::size_t length = 0;
    if (!secondByteRange(byte, true, low, high, length) || length <= back) return 0;
    if (back >= 2) {
      const auto second = static_cast<unsigned char>(text[size - back + 1]);
      if (second < low || second > high) return 0;
    }
    return back;
  }
  return 0;
}

std::u16string utf16OfMixedText(const std::string& text,
                                const std::function<std::u16string(const std::string&)>& otherEncoding) {
  std::u16string units;
  units.reserve(text.size());
  std::size_t otherFrom = std::string::npos;
  char32_t point = 0;
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t length = sequenceAt(text, at, true, point);
    if (length == 0) {
      // A run of bytes that begin no sequence is collected from its first byte. It is handed to
      // otherEncoding whole once a sequence follows or the text ends.
      if (otherFrom == std::string::npos) otherFrom = at;
      ++at;
      continue;
    }
    if (otherFrom != std::string::npos) {
      units += otherEncoding(text.substr(otherFrom, at - otherFrom));
      otherFrom = std::string::npos;
    }
    appendUtf16(units, point);
    at += length;
  }
  if (otherFrom != std::string::npos) units += otherEncoding(text.substr(otherFrom));
  return units;
}
