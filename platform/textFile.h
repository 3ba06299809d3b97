#pragma once
// Whole text files, read as lines and written anew. A file is read from disk once
// per version and its lines kept (platform/fileCache.h).
#include <functional>
#include <string>

// Hands every line of the file, in order, to `takeLine`. A line ends at a line
// feed; a carriage return just before it and a UTF-8 byte-order mark at the start
// of the file are not part of any line. Returns false, and hands over nothing,
// when the file cannot be opened; an empty file opens and has no lines.
bool forEachTextLine(const std::string& path, const std::function<void(std::string&)>& takeLine);

// Whether the file can be opened for reading (a campaign file's presence is
// tested this way: a file that exists but cannot be read counts as missing).
bool fileOpensForReading(const std::string& path);

// Replaces the file's whole content by `content`, byte for byte (no line-end
// translation, so the same data give the same file on every platform).
// Returns false when the file cannot be written.
bool writeWholeFile(const std::string& path, const std::string& content);
