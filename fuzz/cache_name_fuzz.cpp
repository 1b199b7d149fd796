// The names of cached texts, made from text addresses: never outside the cache folder.
#include "framework/localization/text_cache.h"
#include "fuzz/fuzz_engine.h"
#include "fuzz/fuzz_target.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // The engine must exist before PathFor is called, because the cache folder comes from it.
  fuzz::Engine();
  using Kelvo::Localization::TextCache;
  const std::string_view text = fuzz::Text(data, size);
  const std::string plain = TextCache::PlainFileName(text);
  // Replaced characters must keep the length, one byte for each input byte.
  FUZZ_CHECK(plain.size() == size);
  FUZZ_CHECK(plain.find('/') == std::string::npos && plain.find('\0') == std::string::npos);
  FUZZ_CHECK(plain.empty() || plain.front() != '.');
  if (const std::optional<std::filesystem::path> file = TextCache::PathFor(text)) {
    // An equal parent proves that the name added no folder level of its own.
    FUZZ_CHECK(file->parent_path() == fuzz::Folder() / "cache" / TextCache::kFolder);
    FUZZ_CHECK(file->filename() != "." && file->filename() != "..");
  }
  return 0;
}
