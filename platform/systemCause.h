#pragma once
// The system's own words for why a call failed, as every failure the platform
// reports names its cause: UTF-8 text in the user's language ("Access denied",
// "Доступ запрещён") whatever the system's code pages, without the full stop and
// line end the system ends them with. Windows gives them in UTF-16; they are
// turned into UTF-8 here and nowhere else, since the standard library's own
// words for a Windows error come in the ANSI code page.
#include <string>
#include <system_error>

// The words for the error code a system call leaves (errno on POSIX,
// GetLastError() on Windows). Wide enough for both kinds of code (an int, a
// DWORD), so neither needs a cast. Never fails: a code the system has no words
// for is named by its number.
std::string systemCause(long long code);

// The words for an error the standard library reports (std::filesystem): the
// system's own, as above, when its code is the system's; the library's otherwise.
std::string systemCause(const std::error_code& error);

// Words as Windows gives them (UTF-16, ended by a full stop and a line end) as
// a cause: UTF-8, without the full stop, the line end and trailing blanks.
std::string causeOfSystemWords(const std::u16string& words);
