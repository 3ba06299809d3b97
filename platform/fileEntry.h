#pragma once
// What a name in a folder stands for, taken for what it is, and the one reader
// of whole files by which the platform looks at their content. A link is an
// entry that names another place (a symbolic link; on Windows also a junction),
// and nothing else: a file that a cloud drive keeps as a placeholder, or that the
// system deduplicated, is a file, although Windows marks it as a reparse point
// as it marks links. Only a regular file is ever opened for its content: a pipe
// would wait for a writer and a device might never end, so both are refused
// without a wait. Paths are texts as the programs hold them (platform/pathText.h).
#include <cstdint>
#include <functional>
#include <string>

enum class entryKind { none, file, folder, link, other };

// The entry itself, a link never followed; `none` when nothing bears the name.
entryKind entryKindOf(const std::string& path);

// Whether `path` is a link: what lies behind it may lie outside the campaign's
// folder, so it is neither followed for removal nor written through.
bool isLink(const std::string& path);

// Windows' own test, kept apart so that every system can check it: an entry with
// these attributes and this reparse tag is a link when its tag says that it
// stands for another name (a name surrogate: symbolic links, junctions).
bool reparsePointIsLink(std::uint32_t attributes, std::uint32_t reparseTag);

// Whether both names reach one and the same file, links followed, whatever
// name, case or ".." reaches it, hard links too: the same device and inode, on
// Windows the same volume serial number and file index. False when either is not
// there or cannot be looked at.
bool sameFile(const std::string& one, const std::string& other);

enum class fileReadOutcome {
  read,        // a regular file, read as far as wanted
  missing,     // no such entry (or a link to nothing): the system's "no such file" and nothing else
  folder,      // a folder bears the name
  notRegular,  // a pipe, a device, a socket, or a link not to be followed
  unopened,    // there, but the system would not open it: no right to read it, another program
               // holds it (on Windows, after the retries of platform/heldFileRetry.h), or (on
               // POSIX) a file where a folder of the path should be, which Windows reports as
               // no such path, so a folder whose files are read is checked as itself
  failed,      // the reading failed part-way
  tooLarge,    // larger than `fileReading::largest`, and not read
};

// Far above any file the programs or the simulator write (a few MiB): a larger
// one in a campaign file's place is refused, never read into memory.
constexpr std::uintmax_t largestReadFile = std::uintmax_t{128} << 20;

struct fileReading {
  bool followLink = true;
  std::uintmax_t largest = largestReadFile;
};

// Opens `path`, checks that the entry it opened is a regular file and hands its
// content piece by piece to `take`, which stops the reading by returning false
// (the outcome is still `read`). Every other outcome leaves `cause` in words for
// the user: the system's own, or "it is not a regular file".
fileReadOutcome readRegularFile(const std::string& path,
                                const std::function<bool(const char*, std::size_t)>& take, std::string& cause,
                                const fileReading& how = fileReading());

// The same for the whole content; `content` is changed only when it is read.
fileReadOutcome readRegularFile(const std::string& path, std::string& content, std::string& cause,
                                const fileReading& how = fileReading());

// Opens `path` (a link followed) and reads nothing: whether a regular file opens,
// and is not larger than `largestReadFile`.
fileReadOutcome openRegularFile(const std::string& path, std::string& cause);

// The cause for the outcomes that say it without the system.
std::string causeOfOutcome(fileReadOutcome outcome);

// The reading of an opened file, the same on every system: `readSome` reads the
// next piece into the buffer and gives its size (0 at the end), or false with
// the system's cause. A failure part-way is `failed`, never a shorter content;
// more than `largest` bytes is `tooLarge`.
using pieceReader = std::function<bool(char* buffer, std::size_t room, std::size_t& got, std::string& cause)>;
fileReadOutcome readInPieces(const pieceReader& readSome, const std::function<bool(const char*, std::size_t)>& take,
                             std::string& cause, std::uintmax_t largest);
