#include "engine/io/clip_catalog.h"

#include <cmath>
#include <nlohmann/json.hpp>
#include <optional>

#include "engine/log.h"

namespace engine {
namespace {

using nlohmann::json;

constexpr double kMaxClipSeconds = 86400;

struct ClipSettings {
  std::optional<double> length;
  int frequency = 44100;
  int channels = 1;
};

// Takes the settings `object` carries over those given; the reason when one is unusable.
std::optional<std::string> ReadSettings(const json& object, ClipSettings& settings) {
  // A recording of a day at a million hertz still counts its samples far inside 64 bits.
  if (auto it = object.find("length"); it != object.end()) {
    if (!it->is_number() || !(it->get<double>() >= 0 && it->get<double>() <= kMaxClipSeconds))
      return "\"length\" is not a number of seconds from 0 to 86400";
    settings.length = it->get<double>();
  }
  if (auto it = object.find("frequency"); it != object.end()) {
    if (!it->is_number_integer() || it->get<int64_t>() < 1 || it->get<int64_t>() > 1'000'000)
      return "\"frequency\" is not a whole number of hertz";
    settings.frequency = it->get<int>();
  }
  if (auto it = object.find("channels"); it != object.end()) {
    if (!it->is_number_integer() || it->get<int64_t>() < 1 || it->get<int64_t>() > 64)
      return "\"channels\" is not a channel count";
    settings.channels = it->get<int>();
  }
  return std::nullopt;
}

std::string_view WithoutTrailingSlash(std::string_view folder) {
  while (!folder.empty() && folder.back() == '/')
    folder.remove_suffix(1);
  return folder;
}

}  // namespace

ClipCatalog ClipCatalog::FromJson(const json& list, std::string_view source) {
  ClipCatalog catalog;
  const std::string where = "Resources: clip list " + std::string(source);
  const auto groups = list.is_object() ? list.find("groups") : list.end();
  if (groups == list.end() || !groups->is_array()) {
    Log::Error(where + " has no \"groups\" array; no clips are packaged");
    return catalog;
  }
  for (size_t g = 0; g < groups->size(); ++g) {
    const json& group = (*groups)[g];
    const auto folder = group.is_object() ? group.find("folder") : group.end();
    const auto clips = group.is_object() ? group.find("clips") : group.end();
    if (folder == group.end() || !folder->is_string() || clips == group.end() ||
        !clips->is_array()) {
      Log::Error(where + ": group " + std::to_string(g) +
                 " needs a \"folder\" text and a \"clips\" array; it is left out");
      continue;
    }
    const std::string folder_path(WithoutTrailingSlash(folder->get<std::string>()));
    ClipSettings defaults;
    if (auto problem = ReadSettings(group, defaults)) {
      Log::Error(where + ": group " + folder_path + " is left out: " + *problem);
      continue;
    }
    for (size_t c = 0; c < clips->size(); ++c) {
      const json& item = (*clips)[c];
      ClipSettings settings = defaults;
      std::string name;
      std::optional<std::string> problem;
      if (item.is_string()) {
        name = item.get<std::string>();
      } else if (item.is_object() && item.contains("name") && item["name"].is_string()) {
        name = item["name"].get<std::string>();
        problem = ReadSettings(item, settings);
      } else {
        problem = "it is neither a name nor an object with a \"name\"";
      }
      if (!problem && (name.empty() || name.find('/') != std::string::npos))
        problem = "its name is empty or holds a \"/\"";
      if (!problem && !settings.length)
        problem = "no \"length\" is given for it or its group";
      if (problem) {
        const std::string label = name.empty() ? "#" + std::to_string(c) : name;
        Log::Error(where + ": clip " + folder_path + "/" + label + " is left out: " + *problem);
        continue;
      }
      std::string path = folder_path.empty() ? name : folder_path + "/" + name;
      catalog.Add(folder_path,
                  std::make_shared<AudioClip>(std::move(name), *settings.length, settings.frequency,
                                              settings.channels, std::move(path)),
                  source);
    }
  }
  return catalog;
}

void ClipCatalog::Add(std::string folder, std::shared_ptr<AudioClip> clip,
                      std::string_view source) {
  const std::string& path = clip->path();
  if (by_path_.contains(path)) {
    Log::Warning("Resources: clip list " + std::string(source) + " repeats " + path +
                 "; the first entry stays");
    return;
  }
  by_path_.emplace(path, entries_.size());
  entries_.push_back({std::move(folder), std::move(clip)});
}

std::shared_ptr<AudioClip> ClipCatalog::Find(std::string_view path) const {
  auto it = by_path_.find(std::string(path));
  return it == by_path_.end() ? nullptr : entries_[it->second].clip;
}

std::vector<std::shared_ptr<AudioClip>> ClipCatalog::InFolder(std::string_view folder) const {
  folder = WithoutTrailingSlash(folder);
  std::vector<std::shared_ptr<AudioClip>> clips;
  for (const Entry& entry : entries_) {
    if (entry.folder == folder)
      clips.push_back(entry.clip);
  }
  return clips;
}

}  // namespace engine
