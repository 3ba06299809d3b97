#pragma once
// Whole text files, read as lines and written anew, and the copies and removals
// of whole files. Every change goes through one path (platform/heldChanges.h):
// while a phase holds its changes, they reach the disk together when it commits;
// otherwise each is committed at once. Either way a file is replaced in one step
// and is never found empty or cut, and a failure is reported and ends the program
// (platform/fileFailureReport.h). A file is read from disk once per version and
// its lines kept (platform/fileCache.h); what a phase holds is read as written.
#include <functional>
#include <string>

// Hands every line of the file, in order, to `takeLine`. A line ends at a line
// feed; a carriage return just before it and a UTF-8 byte-order mark at the start
// of the file are not part of any line. Returns false, and hands over nothing,
// when the file is missing (an entry there that cannot be read ends the program
// as `fileOpensForReading` says); an empty file opens and has no lines.
bool forEachTextLine(const std::string& path, const std::function<void(std::string&)>& takeLine);

// Whether the file can be opened for reading (a campaign file's presence is
// tested this way): false only when no entry bears the name. An entry that is
// there but cannot be read (a folder, a file this user may not read or another
// program holds) is never taken for a missing file, and a pipe, a device or the
// like in the file's place is never opened: one line names it and the program
// ends with exit code 1 (platform/fileFailureReport.h), as it does for every
// reader here.
bool fileOpensForReading(const std::string& path);

// Whether anything bears that name: a file, a folder, a link (even one to
// nothing). What a phase holds for it counts as it stands.
bool nameTaken(const std::string& path);

// Whether `path` (a link followed) is a regular file that opens for reading;
// when not, `cause` says why in the system's words ("No such file or
// directory", "Is a directory", "Permission denied"), or "it is not a regular
// file" for a pipe, a device or the like, which is never waited for. What a
// phase holds for the file counts as it stands.
bool regularFileOpens(const std::string& path, std::string& cause);

// The file's whole content, byte for byte; false when it is missing. An entry
// that is there but cannot be read, or a read that fails part-way, ends the
// program, never giving a shorter content.
bool readWholeFile(const std::string& path, std::string& content);

// Replaces the file's whole content by `content`, byte for byte (no line-end
// translation, so the same data give the same file on every platform).
void writeWholeFile(const std::string& path, std::string content);

// Copies `from` to `to` byte for byte, replacing an older copy; false, and
// nothing changed, when `from` is missing.
bool copyWholeFile(const std::string& from, const std::string& to);

// Removes the file, or a link of that name (never what it points to), when there
// is one. A file is removed as the program found it: one that holds something
// else when the removal reaches the disk (put there by someone else meanwhile,
// perhaps while a killed run waited to be finished) stays.
void removeWholeFile(const std::string& path);

// Makes the folder when it is missing; removes it when it is empty.
void makeFolder(const std::string& path);
void removeFolderIfEmpty(const std::string& path);
