// The levels' scripted runs (tests/scripts) as the level benchmarks play them, and the store they
// play with: every level's,
// the car ride's included, with the screenshots left out, as pictures are no part of the play.
//
// The lines are left out of the text before it is read, so that each repeat still finds its end.
#pragma once

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <system_error>
#include <vector>

#include "app/script.h"
#include "engine/engine.h"

namespace bench {

inline const char* const kLevelScripts[] = {
    "car_ride.txt",
    "scene1.txt",
    "scene2.txt",
    "level3.txt",
    "hotel_corridor.txt",
    "dress_up.txt",
    "walk_levels.txt",
    "scene8_lunch_tray.txt",
    "scene10_diving_board.txt",
    "scene11.txt",
    "scene12.txt",
    "volleyball_match.txt",
};

// The names of every scripted run in `folder` (tests/scripts), in order: what scripts/test.sh
// plays, but for the run in a window.
inline std::vector<std::string> ScriptedRuns(const std::filesystem::path& folder) {
  std::vector<std::string> names;
  std::error_code ignored;
  for (const auto& entry : std::filesystem::directory_iterator(folder, ignored)) {
    if (entry.is_regular_file() && entry.path().extension() == ".txt")
      names.push_back(entry.path().filename().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

// The text of tests/scripts/`name` without its screenshot lines; nothing when it cannot be read.
inline std::optional<std::string> ScriptWithoutPictures(const std::string& name) {
  std::ifstream in(std::string(BOMSEL_CONTENT_DIR) + "/../../tests/scripts/" + name);
  if (!in)
    return std::nullopt;
  std::ostringstream out;
  for (std::string line; std::getline(in, line);) {
    if (line.rfind("screenshot", 0) != 0)
      out << line << '\n';
  }
  return out.str();
}

// Removes its folders when the benchmark's process ends, so that runs leave nothing behind.
struct FoldersRemovedAtExit {
  std::vector<std::filesystem::path> folders;
  ~FoldersRemovedAtExit() {
    for (const std::filesystem::path& folder : folders) {
      std::error_code ignored;
      std::filesystem::remove_all(folder, ignored);
    }
  }
};

// The engine's options for a level played in the benchmark's process: the store on disk, in an
// empty folder named after the benchmark and this run, with the cache beside it, as bomsel keeps
// them. The folder is removed when the process ends.
inline engine::EngineOptions StoreOnDisk(const std::string& benchmark) {
  const std::filesystem::path data = std::filesystem::temp_directory_path() /
                                     ("bomsel_" + benchmark + "_" + std::to_string(getpid()));
  std::filesystem::remove_all(data);
  static FoldersRemovedAtExit removed;
  if (std::find(removed.folders.begin(), removed.folders.end(), data) == removed.folders.end())
    removed.folders.push_back(data);
  engine::EngineOptions options;
  options.resources_folder = BOMSEL_CONTENT_DIR;
  options.data_folder = data;
  options.cache_folder = data / "cache";
  return options;
}

// The same, read as a script; nothing when it cannot be read or parsed.
inline std::optional<app::Script> LoadScriptWithoutPictures(const std::string& name) {
  const std::optional<std::string> text = ScriptWithoutPictures(name);
  if (!text)
    return std::nullopt;
  auto script = app::ParseScript(*text);
  if (!script)
    return std::nullopt;
  return std::move(*script);
}

}  // namespace bench
