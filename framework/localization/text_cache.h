// The cache of downloaded text files: one file per text address and application version, in
// "CachedText" under the temporary cache folder.
//
// The version is part of the file name, so a new version of the application never reads a text
// cached by an older one. Failures are logged and never fatal: the download simply runs again.
//
//   std::optional<std::filesystem::path> file = TextCache::PathFor(url);  // ".../Text1.0.0.t"
//   if (file) TextCache::Write(*file, downloaded);
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace Kelvo::Localization {

class TextCache {
 public:
  static constexpr std::string_view kFolder = "CachedText";

  // `name` made a plain file name: every character other than an ASCII letter, digit, "_", "-"
  // or "." is replaced by "_", and so is a leading ".", so the name can neither leave the cache
  // folder nor hide there.
  static std::string PlainFileName(std::string_view name);
  // The cache file of the text at `url`: its last path segment, the application's version and
  // ".t", made plain. The folder is created when missing; none when there is no temporary cache
  // folder or it cannot be created, or when something other than a file stands at the file's
  // place (each logged).
  static std::optional<std::filesystem::path> PathFor(std::string_view url);
  // The file's content; empty when it is missing or unreadable (logged).
  static std::string Read(const std::filesystem::path& file);
  static void Delete(const std::filesystem::path& file);
  static void Write(const std::filesystem::path& file, std::string_view text);
};

}  // namespace Kelvo::Localization
