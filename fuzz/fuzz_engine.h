// One engine for the fuzz targets whose readers ask the running engine for its folders: made on
// first use, over a fresh temporary folder that holds the data, the cache and the resources, and
// removed when the process ends. The folder is in memory where the system offers that (a file
// rewritten for each input costs the disk a flush).
//
//   engine::Engine& engine = fuzz::Engine();
//   const std::filesystem::path& folder = fuzz::Folder();
#pragma once

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/engine.h"

namespace fuzz {

inline const std::filesystem::path& Folder() {
  // A plain copy of the name outlives every object, so the clean-up at exit can still read it.
  static char made[4096];
  static const std::filesystem::path folder = [] {
    for (const std::filesystem::path& root :
         {std::filesystem::path("/dev/shm"), std::filesystem::temp_directory_path()}) {
      const std::string pattern = (root / "bomsel-fuzz-XXXXXX").string();
      if (pattern.size() >= sizeof made)
        continue;
      pattern.copy(made, pattern.size());
      made[pattern.size()] = '\0';
      if (::mkdtemp(made) != nullptr)
        break;
      made[0] = '\0';
    }
    if (made[0] == '\0')
      std::abort();
    std::atexit([] {
      std::error_code ignored;
      std::filesystem::remove_all(made, ignored);
    });
    return std::filesystem::path(made);
  }();
  return folder;
}

inline engine::Engine& Engine() {
  static const std::unique_ptr<engine::Engine> engine = [] {
    engine::EngineOptions options;
    options.data_folder = Folder() / "data";
    options.cache_folder = Folder() / "cache";
    options.resources_folder = Folder() / "resources";
    std::filesystem::create_directories(options.resources_folder);
    return std::make_unique<engine::Engine>(std::move(options));
  }();
  return *engine;
}

}  // namespace fuzz
