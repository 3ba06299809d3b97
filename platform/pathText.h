#pragma once
// Paths as the programs hold them: UTF-8 text (platform/utf8Text.h) on every
// system, '/' or the system's own separator between folders. Only the platform
// turns such a text into the system's own form of a path and back, here; nothing
// else makes a std::filesystem::path of a text or a text of a path, since the
// standard library's own conversions read and give a narrow text in the C
// library's encoding on Windows, not in UTF-8. None of these throws.
#include <filesystem>
#include <string>

// The system's path for `text`.
std::filesystem::path systemPath(const std::string& text);

// The text of a path the system gave, and the same with '/' between folders.
std::string pathText(const std::filesystem::path& path);
std::string genericPathText(const std::filesystem::path& path);

// `name` inside `folder`; `name` alone when `folder` is empty.
std::string joinedPath(const std::string& folder, const std::string& name);

// The working folder's absolute path; empty when the system does not tell it.
std::string workingFolderPath();

// The absolute form of `path` (relative to the working folder), without "."
// and ".." steps, with the system's separators.
std::string absolutePath(const std::string& path);
