/*
 * Turns a parsed clip list into a catalog that is looked up by whole path or by folder. Settings
 * flow from the built-in defaults through the group to the clip, each level overriding only the
 * fields it gives. A bad group or clip is logged and skipped, so the rest of the list still loads.
 * Entries keep list order and refer to their folder by index, while the path map holds indices
 * into the entries.
 */
#include "engine/io/clip_catalog.h"

#include <cmath>
#include <optional>

#include "engine/log.h"

namespace engine {
namespace {

using Ref = JsonView::Ref;

// The error text in ReadSettings spells this limit out, so the two change together.
constexpr double kMaxClipSeconds = 86400;

// Length has no default: left empty by both group and clip, it drops the clip.
struct ClipSettings {
  std::optional<double> length;
  int frequency = 44100;
  int channels = 1;
};

// A whole number as a signed one, as nlohmann's get<int64_t>() gives it.
int64_t Whole(Ref number) {
  // An unsigned value too large for int64_t turns negative here (18446744073709551615 becomes -1),
  // so the callers' lower bound of 1 refuses it.
  return number.kind() == JsonView::Kind::Unsigned ? static_cast<int64_t>(number.unsigned_integer())
                                                   : number.integer();
}

// Takes the settings `object` carries over those given; the reason when one is unusable.
std::optional<std::string> ReadSettings(Ref object, ClipSettings& settings) {
  // A recording of a day at a million hertz still counts its samples far inside 64 bits.
  if (const Ref length = object.Find("length")) {
    if (!length.is_number() || !(length.number() >= 0 && length.number() <= kMaxClipSeconds))
      return "\"length\" is not a number of seconds from 0 to 86400";
    // Fields are stored as they pass, so a later failure leaves `settings` partly changed; callers
    // discard it then.
    settings.length = length.number();
  }
  if (const Ref frequency = object.Find("frequency")) {
    if (!frequency.is_number_integer() || Whole(frequency) < 1 || Whole(frequency) > 1'000'000)
      return "\"frequency\" is not a whole number of hertz";
    // The range check has to come first, as it keeps this narrowing to int exact.
    settings.frequency = static_cast<int>(Whole(frequency));
  }
  if (const Ref channels = object.Find("channels")) {
    if (!channels.is_number_integer() || Whole(channels) < 1 || Whole(channels) > 64)
      return "\"channels\" is not a channel count";
    settings.channels = static_cast<int>(Whole(channels));
  }
  return std::nullopt;
}

// The result views the caller's text and must not outlive it. "Sounds//" gives "Sounds", and "/"
// gives an empty folder.
std::string_view WithoutTrailingSlash(std::string_view folder) {
  while (!folder.empty() && folder.back() == '/')
    folder.remove_suffix(1);
  return folder;
}

}  // namespace

ClipCatalog ClipCatalog::FromJson(Ref list, std::string_view source) {
  ClipCatalog catalog;
  const std::string where = "Resources: clip list " + std::string(source);
  const Ref groups = list.is_object() ? list.Find("groups") : Ref();
  if (!groups || !groups.is_array()) {
    Log::Error(where + " has no \"groups\" array; no clips are packaged");
    return catalog;
  }
  for (size_t g = 0; g < groups.size(); ++g) {
    const Ref group = groups[g];
    const Ref folder = group.is_object() ? group.Find("folder") : Ref();
    const Ref clips = group.is_object() ? group.Find("clips") : Ref();
    if (!folder || !folder.is_string() || !clips || !clips.is_array()) {
      Log::Error(where + ": group " + std::to_string(g) +
                 " needs a \"folder\" text and a \"clips\" array; it is left out");
      continue;
    }
    const std::string folder_path(WithoutTrailingSlash(folder.text()));
    ClipSettings defaults;
    // Unusable defaults drop the whole group, even clips that override the bad field.
    if (auto problem = ReadSettings(group, defaults)) {
      Log::Error(where + ": group " + folder_path + " is left out: " + *problem);
      continue;
    }
    // Taken before the push, this is the new folder's index. Groups naming the same folder each
    // get their own.
    const size_t folder_index = catalog.folders_.size();
    catalog.folders_.push_back(folder_path);
    for (size_t c = 0; c < clips.size(); ++c) {
      const Ref item = clips[c];
      ClipSettings settings = defaults;
      std::string name;
      std::optional<std::string> problem;
      const Ref named = item.is_object() ? item.Find("name") : Ref();
      if (item.is_string()) {
        name = item.text();
      } else if (named && named.is_string()) {
        name = named.text();
        problem = ReadSettings(item, settings);
      } else {
        problem = "it is neither a name nor an object with a \"name\"";
      }
      // A name "a/b" in "Sounds" would get the path "Sounds/a/b" yet be listed under "Sounds".
      if (!problem && (name.empty() || name.find('/') != std::string::npos))
        problem = "its name is empty or holds a \"/\"";
      if (!problem && !settings.length)
        problem = "no \"length\" is given for it or its group";
      if (problem) {
        // A clip without a usable name is logged by its position, counted from 0, such as "#3".
        const std::string label = name.empty() ? "#" + std::to_string(c) : name;
        Log::Error(where + ": clip " + folder_path + "/" + label + " is left out: " + *problem);
        continue;
      }
      std::string path;
      // An empty folder adds no slash, so the path is the bare name.
      if (!folder_path.empty()) {
        path.reserve(folder_path.size() + 1 + name.size());
        path.append(folder_path).append(1, '/');
      }
      path.append(name);
      catalog.Add(folder_index,
                  std::make_shared<AudioClip>(std::move(name), *settings.length, settings.frequency,
                                              settings.channels, std::move(path)),
                  source);
    }
  }
  return catalog;
}

void ClipCatalog::Add(size_t folder, std::shared_ptr<AudioClip> clip, std::string_view source) {
  const std::string& path = clip->path();
  // The index is the one the push below will fill, so nothing may be added between. The key views
  // text inside the clip, which stays put when the pointer moves or the entries grow.
  if (!by_path_.try_emplace(path, entries_.size()).second) {
    Log::Warning("Resources: clip list " + std::string(source) + " repeats " + path +
                 "; the first entry stays");
    return;
  }
  entries_.push_back({folder, std::move(clip)});
}

std::shared_ptr<AudioClip> ClipCatalog::Find(std::string_view path) const {
  auto it = by_path_.find(path);
  return it == by_path_.end() ? nullptr : entries_[it->second].clip;
}

std::vector<std::shared_ptr<AudioClip>> ClipCatalog::InFolder(std::string_view folder) const {
  folder = WithoutTrailingSlash(folder);
  std::vector<std::shared_ptr<AudioClip>> clips;
  for (const Entry& entry : entries_) {
    // Comparing text rather than indices gathers clips from all groups of one folder; subfolders
    // don't match.
    if (folders_[entry.folder] == folder)
      clips.push_back(entry.clip);
  }
  return clips;
}

}  // namespace engine
