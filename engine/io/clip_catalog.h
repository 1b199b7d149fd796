// The packaged clip list: every clip the game can play, by path, with its length and frequency.
//
// The recordings are not part of the game's files; the list stands for them. It is one JSON
// record of groups, each a folder with default clip settings and its clips in order; a clip is
// a name or an object that overrides the group's settings:
//
//   {"groups": [{"folder": "Sounds/NonLanguage", "length": 0.5, "frequency": 44100,
//                "clips": ["Zvyk zaleta", {"name": "music1", "length": 60}]}]}
//
// A clip's path is its folder, "/" and its name ("Sounds/NonLanguage/music1"). A length is 0 to
// 86400 seconds, a frequency 1 to 1000000 hertz, a channel count 1 to 64. Entries that make no
// clip (a value out of its range among them) are logged with the list and the field and left
// out; a repeated path keeps its first entry.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/io/json_view.h"

namespace engine {

class ClipCatalog {
 public:
  ClipCatalog() = default;
  // Reads a list; `source` names it in log lines.
  static ClipCatalog FromJson(JsonView::Ref list, std::string_view source);

  // The clip at `path` (letter case as listed), or null.
  std::shared_ptr<AudioClip> Find(std::string_view path) const;
  // The clips directly in `folder` (a trailing "/" is allowed), in list order.
  std::vector<std::shared_ptr<AudioClip>> InFolder(std::string_view folder) const;
  size_t size() const { return entries_.size(); }

 private:
  struct Entry {
    size_t folder;  // in folders_
    std::shared_ptr<AudioClip> clip;
  };
  void Add(size_t folder, std::shared_ptr<AudioClip> clip, std::string_view source);

  std::vector<std::string> folders_;  // each group's, in list order
  std::vector<Entry> entries_;
  // Keyed by each clip's own path, which lives as long as the entry holding the clip.
  std::unordered_map<std::string_view, size_t> by_path_;
};

}  // namespace engine
