// The levels' scripted runs (tests/scripts) as the level benchmarks play them: every level's,
// the car ride's included, with the screenshots left out, as pictures are no part of the play.
//
// The lines are left out of the text before it is read, so that each repeat still finds its end.
#pragma once

#include <fstream>
#include <optional>
#include <sstream>
#include <string>

#include "app/script.h"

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
