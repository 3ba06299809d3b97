/*
 * Converts between the programs' UTF-8 path text and std::filesystem paths, chosen by the path's
 * character type at compile time: bytes pass unchanged, wide text goes through UTF-16.
 */
#include "platform/pathText.h"

#include <system_error>

#include "platform/utf8Text.h"

namespace fs = std::filesystem;

namespace {

// The system's own form of a path's text, and back: the bytes themselves where
// paths are bytes (POSIX), UTF-16 where they are wide (Windows).
template <typename unit>
struct nativeText;

template <>
struct nativeText<char> {
  static std::string of(const std::string& text) { return text; }
  static std::string text(const std::string& native) { return native; }
};

template <>
struct nativeText<wchar_t> {
  // Copies UTF-16 units into wchar_t one for one, which keeps the text whole where wchar_t is 16
  // bits, as on Windows.
  static std::wstring of(const std::string& text) {
    const std::u16string units = utf16OfText(text);
    return std::wstring(units.begin(), units.end());
  }
  static std::string text(const std::wstring& native) {
    return textOfUtf16(std::u16string(native.begin(), native.end()));
  }
};

using systemText = nativeText<fs::path::value_type>;

}  // namespace

fs::path systemPath(const std::string& text) { return fs::path(systemText::of(text)); }

std::string pathText(const fs::path& path) { return systemText::text(path.native()); }

std::string genericPathText(const fs::path& path) {
  return systemText::text(path.generic_string<fs::path::value_type>());
}

std::string joinedPath(const std::string& folder, const std::string& name) {
  return pathText(systemPath(folder) / systemPath(name));
}

std::string workingFolderPath() {
  // On failure current_path gives an empty path, so the text is empty.
  std::error_code ignored;
  return pathText(fs::current_path(ignored));
}

std::string absolutePath(const std::string& path) {
  std::error_code ignored;
  // lexically_normal works on the text alone, without following links: "a/./b/../c" becomes "a/c".
  return pathText(fs::absolute(systemPath(path), ignored).lexically_normal());
}
