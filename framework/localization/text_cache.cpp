/*
 * Maps a text address to a file in the cache folder and reads, deletes or replaces that file.
 * PathFor builds the name and makes sure the folder exists; its path then goes to Read, Write and
 * Delete, which catch and log standard exceptions.
 */
#include "framework/localization/text_cache.h"

#include <fstream>
#include <sstream>
#include <system_error>

#include "engine/exception.h"
#include "engine/log.h"
#include "engine/platform.h"
#include "framework/services/utils.h"

namespace Kelvo::Localization {
namespace {

namespace fs = std::filesystem;

bool IsPlain(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' ||
         c == '-' || c == '.';
}

// The last segment of the address's path, without query or fragment.
std::string_view LastSegment(std::string_view url) {
  // Cut first, so a slash inside the query is not taken for a path separator: "host/a/Text?v=1/2"
  // gives "Text", not "2".
  url = url.substr(0, url.find_first_of("?#"));
  const size_t scheme = url.find("://");
  // Without this the slashes of the scheme would make a bare host name look like the last segment;
  // with it an address that has no path gives an empty one.
  if (scheme != std::string_view::npos)
    url.remove_prefix(scheme + 3);
  const size_t slash = url.rfind('/');
  return slash == std::string_view::npos ? std::string_view{} : url.substr(slash + 1);
}

}  // namespace

std::string TextCache::PlainFileName(std::string_view name) {
  std::string plain(name);
  for (char& c : plain) {
    if (!IsPlain(c))
      c = '_';
  }
  if (!plain.empty() && plain.front() == '.')
    plain.front() = '_';
  return plain;
}

std::optional<fs::path> TextCache::PathFor(std::string_view url) {
  const fs::path& root = engine::Application::temporaryCachePath();
  if (root.empty()) {
    engine::Log::Warning(
        "LoadableLangText: there is no temporary cache folder; texts are not cached");
    return std::nullopt;
  }
  const fs::path folder = root / kFolder;
  try {
    fs::create_directories(folder);
  } catch (const std::exception& e) {
    Utils::LogException(e, "LoadableLangText");
    return std::nullopt;
  }
  const std::string name = std::string(LastSegment(url)) + engine::Application::version() + ".t";
  fs::path file = folder / PlainFileName(name);
  std::error_code ec;
  // symlink_status does not follow links, so a link counts as something other than a file; so does
  // a path whose status cannot be read, because its type is then none.
  const fs::file_type type = fs::symlink_status(file, ec).type();
  if (type != fs::file_type::not_found && type != fs::file_type::regular) {
    // It could be neither read, replaced nor (when it holds anything) deleted.
    engine::Log::Error("LoadableLangText: the cached text " + file.string() +
                       " is not a file; the text is not cached");
    return std::nullopt;
  }
  return file;
}

std::string TextCache::Read(const fs::path& file) {
  std::error_code missing;
  if (!fs::exists(file, missing))
    return {};
  try {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    // An empty file sets the fail bit on `text`, not on `in`, so it reads as empty text with no
    // error.
    if (in)
      text << in.rdbuf();
    if (!in || in.bad())
      throw engine::Exception("cannot read " + file.string());
    return text.str();
  } catch (const std::exception& e) {
    Utils::LogException(e, "LoadableLangText: Read cache error:");
    return {};
  }
}

void TextCache::Delete(const fs::path& file) {
  try {
    fs::remove(file);
  } catch (const std::exception& e) {
    Utils::LogException(e, "LoadableLangText: Delete cache error:");
  }
}

void TextCache::Write(const fs::path& file, std::string_view text) {
  // Written beside the file and renamed over it, so a run killed mid-write leaves the old file
  // or none, never half a text.
  fs::path part = file;
  // += appends to the file name without a separator: "Text1.0.0.t" becomes "Text1.0.0.t.part" in
  // the same folder, which suits a rename over the old file.
  part += ".part";
  try {
    {
      std::ofstream out(part, std::ios::binary | std::ios::trunc);
      out.write(text.data(), static_cast<std::streamsize>(text.size()));
      // Closed before the test, because buffered bytes may fail to be written only at this flush.
      out.close();
      if (!out)
        throw engine::Exception("cannot write " + part.string());
    }
    fs::rename(part, file);
  } catch (const std::exception& e) {
    std::error_code ignored;
    fs::remove(part, ignored);
    Utils::LogException(e, "LoadableLangText: Write cache error:");
  }
}

}  // namespace Kelvo::Localization
