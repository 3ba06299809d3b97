#pragma once
// Links for the tests that put one in a file's or a folder's place. A folder
// link needs no special right anywhere: on Windows it is a junction. A file link
// is a symbolic link, which Windows makes only for a user given the right (or
// with developer mode on). Each returns false where the system makes no such
// link and leaves in `whyNot` why, in words, for the test's skip. A relative
// target is taken from the link's folder, as a symbolic link takes it.
#include <filesystem>
#include <string>

// `link` to the folder `target`. The target need not exist: a link to a missing
// folder stands for a link to nothing where a file link cannot be made.
bool makeFolderLink(const std::filesystem::path& target, const std::filesystem::path& link, std::string& whyNot);

// `link` to the file `target`, which need not exist either.
bool makeFileLink(const std::filesystem::path& target, const std::filesystem::path& link, std::string& whyNot);
