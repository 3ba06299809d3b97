#pragma once
// The programs hold every text as UTF-8 on every system, names of files and
// folders included; Windows names its files and writes its console in UTF-16.
// These conversions are the one bridge between the two. Windows lets a name hold
// a UTF-16 unit without its pair; such a unit is carried as the three bytes that
// UTF-8 gives any other code point of its size, so that every name the system
// hands over comes back to it unchanged.
#include <cstddef>
#include <functional>
#include <string>

// The UTF-16 form of `text`. A byte that begins no well-formed sequence becomes
// U+FFFD, so the conversion never fails; `isUtf8Text` tells beforehand whether
// it is exact.
std::u16string utf16OfText(const std::string& text);

// The UTF-8 form of UTF-16 units; never fails.
std::string textOfUtf16(const std::u16string& units);

// Whether `text` is well-formed UTF-8.
bool isUtf8Text(const std::string& text);

// How many bytes at the end of `text` begin a sequence that bytes still to come
// may complete (0 to 3).
std::size_t unfinishedUtf8Tail(const char* text, std::size_t size);

// The UTF-16 form of text that may mix UTF-8 with another encoding (a name the
// user typed in an older campaign file, say): every run of bytes that is not
// well-formed UTF-8 is converted by `otherEncoding`.
std::u16string utf16OfMixedText(const std::string& text,
                                const std::function<std::u16string(const std::string&)>& otherEncoding);
