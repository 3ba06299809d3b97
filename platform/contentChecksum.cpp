#include "platform/contentChecksum.h"

#include <cstdint>

// Eight bytes at a time, taken in the same order on every machine, each word
// mixed in by a multiplication: a file of megabytes costs a few milliseconds.
std::string contentChecksum(const std::string& bytes) {
  const std::size_t size = bytes.size();
  const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
  std::uint64_t hash = 14695981039346656037ull ^ size;
  std::size_t at = 0;
  for (; at + 8 <= size; at += 8) {
    const unsigned char* b = data + at;
    const std::uint64_t word = std::uint64_t{b[0]} | std::uint64_t{b[1]} << 8 | std::uint64_t{b[2]} << 16 |
                               std::uint64_t{b[3]} << 24 | std::uint64_t{b[4]} << 32 | std::uint64_t{b[5]} << 40 |
                               std::uint64_t{b[6]} << 48 | std::uint64_t{b[7]} << 56;
    hash = (hash ^ word) * 0x9E3779B97F4A7C15ull;
    hash ^= hash >> 29;
  }
  for (; at < size; ++at) {
    hash ^= data[at];
    hash *= 1099511628211ull;
  }
  hash ^= hash >> 32;
  hash *= 0xD6E8FEB86659FD93ull;
  hash ^= hash >> 32;
  static const char digits[] = "0123456789abcdef";
  std::string text(16, '0');
  for (int i = 15; i >= 0; --i) {
    text[static_cast<std::size_t>(i)] = digits[hash & 0xfu];
    hash >>= 4;
  }
  return text;
}
