/*
 * Shared, system-independent half of file reading: the whole-content reader gathers the pieces
 * that the system's reader hands out, and `readInPieces` drives any system's `readSome` through
 * one reused buffer, counting bytes against the limit; `causeOfOutcome` words outcomes the system
 * does not name.
 */
#include "platform/fileEntry.h"

#include <system_error>
#include <vector>

namespace {

constexpr std::uint32_t reparsePointAttribute = 0x400;  // FILE_ATTRIBUTE_REPARSE_POINT
constexpr std::uint32_t nameSurrogateBit = 0x20000000;  // what IsReparseTagNameSurrogate tests

}  // namespace

bool isLink(const std::string& path) { return entryKindOf(path) == entryKind::link; }

bool reparsePointIsLink(std::uint32_t attributes, std::uint32_t reparseTag) {
  // Both must hold: a cloud placeholder carries the reparse attribute, but its tag lacks the
  // name-surrogate bit, so it counts as a file.
  return (attributes & reparsePointAttribute) != 0 && (reparseTag & nameSurrogateBit) != 0;
}

fileReadOutcome readRegularFile(const std::string& path, std::string& content, std::string& cause,
                                const fileReading& how) {
  std::string whole;
  const fileReadOutcome outcome = readRegularFile(
      path,
      [&whole](const char* piece, std::size_t size) {
        whole.append(piece, size);
        return true;
      },
      cause, how);
  // A read that fails part-way leaves the caller's content untouched.
  if (outcome == fileReadOutcome::read) content = std::move(whole);
  return outcome;
}

fileReadOutcome readInPieces(const pieceReader& readSome, const std::function<bool(const char*, std::size_t)>& take,
                             std::string& cause, std::uintmax_t largest) {
  std::vector<char> piece(1u << 16);
  std::uintmax_t total = 0;
  for (;;) {
    std::size_t got = 0;
    if (!readSome(piece.data(), piece.size(), got, cause)) return fileReadOutcome::failed;
    if (got == 0) return fileReadOutcome::read;
    total += got;
    // Checked before `take` sees the piece, so bytes past the limit are never handed on, even if
    // the file grew after opening.
    if (total > largest) {
      cause = causeOfOutcome(fileReadOutcome::tooLarge);
      return fileReadOutcome::tooLarge;
    }
    if (!take(piece.data(), got)) return fileReadOutcome::read;
  }
}

std::string causeOfOutcome(fileReadOutcome outcome) {
  switch (outcome) {
    case fileReadOutcome::missing: return std::make_error_code(std::errc::no_such_file_or_directory).message();
    case fileReadOutcome::folder: return std::make_error_code(std::errc::is_a_directory).message();
    case fileReadOutcome::notRegular: return "it is not a regular file";
    case fileReadOutcome::tooLarge: return std::make_error_code(std::errc::file_too_large).message();
    default: return std::string();
  }
}
