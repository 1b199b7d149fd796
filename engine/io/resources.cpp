#include "engine/io/resources.h"

#include <algorithm>
#include <cstdio>
#include <nlohmann/json.hpp>
#include <optional>

#include "engine/io/clip_catalog.h"
#include "engine/io/json_view.h"
#include "engine/io/texture.h"
#include "engine/log.h"
#include "engine/objects/game_object.h"
#include "engine/objects/world.h"

namespace engine {

Resources::Resources(std::filesystem::path folder) : folder_(std::move(folder)) {}

namespace {

// The name `folder / path` stands for, joined as text: a path from the root stands alone, and
// the folder gets a separator unless it ends in one. A filesystem path would split both into
// their parts first, which costs more than the reading of a small file.
std::string Joined(const std::filesystem::path& folder, std::string_view path) {
  if (!path.empty() && path.front() == '/')
    return std::string(path);
  const std::string& base = folder.native();
  std::string joined;
  joined.reserve(base.size() + 1 + path.size());
  joined += base;
  if (!base.empty() && base.back() != '/')
    joined += '/';
  joined += path;
  return joined;
}

// The file opened for reading as std::ifstream opens it (fopen in "rb"), closed at the end.
struct OpenFile {
  explicit OpenFile(const std::string& file) : handle(std::fopen(file.c_str(), "rb")) {}
  ~OpenFile() {
    if (handle)
      std::fclose(handle);
  }
  OpenFile(const OpenFile&) = delete;
  OpenFile& operator=(const OpenFile&) = delete;
  std::FILE* handle;
};

}  // namespace

Result<std::string> Resources::LoadText(std::string_view path) const {
  if (folder_.empty())
    return Error{ErrorCode::NotFound,
                 "no resource at " + std::string(path) + " (no resources folder)"};
  const std::string file = Joined(folder_, path);
  // Read with stdio rather than streams, which cost far more to set up than a small file to
  // read. As with a stream's copy, a read that fails (a folder opens but does not read) ends
  // the text where it failed.
  OpenFile in(file);
  if (!in.handle)
    return Error{ErrorCode::NotFound, "no resource at " + file};
  std::string text;
  char buffer[16384];
  for (size_t got; (got = std::fread(buffer, 1, sizeof buffer, in.handle)) > 0;)
    text.append(buffer, got);
  return text;
}

Result<std::string> Resources::LoadTextAsset(std::string_view path) const {
  for (const char* extension : {".json", ".xml", ".txt", ".csv"}) {
    const std::string candidate = std::string(path) + extension;
    std::error_code ignored;
    if (!folder_.empty() && std::filesystem::is_regular_file(folder_ / candidate, ignored))
      return LoadText(candidate);
  }
  return Error{ErrorCode::NotFound, "no text resource " + std::string(path) +
                                        " (.json, .xml, .txt or .csv) in " + folder_.string()};
}

const ClipCatalog& Resources::Clips() {
  if (clips_)
    return *clips_;
  // Read into the compact tree rather than a record: every start reads the list, and the
  // record's maps and strings cost it more than all the rest of the list's reading.
  const auto text = LoadText("Sounds/clips.json");
  const std::optional<JsonView> list = text ? JsonView::Parse(*text) : std::nullopt;
  if (!list) {
    const Error error = text ? NotJsonRecord("Sounds/clips") : text.error();
    // A game may package no sounds at all; a list that is there but unreadable is a fault.
    const std::string message = "Resources: " + error.message + "; no clips are packaged";
    if (error.code == ErrorCode::NotFound)
      Log::Warning(message);
    else
      Log::Error(message);
    clips_ = std::make_shared<ClipCatalog>();
  } else {
    clips_ =
        std::make_shared<ClipCatalog>(ClipCatalog::FromJson(list->root(), "Sounds/clips.json"));
  }
  return *clips_;
}

std::shared_ptr<AudioClip> Resources::LoadClip(std::string_view path) {
  auto clip = Clips().Find(path);
  if (!clip)
    Log::Warning("Resources: no clip packaged at " + std::string(path));
  return clip;
}

std::vector<std::shared_ptr<AudioClip>> Resources::LoadAllClips(std::string_view folder) {
  return Clips().InFolder(folder);
}

Result<nlohmann::json> Resources::LoadRecord(std::string_view name) const {
  auto text = LoadText(std::string(name) + ".json");
  if (!text)
    return text.error();
  auto record = nlohmann::json::parse(*text, nullptr, /*allow_exceptions=*/false);
  if (record.is_discarded()) {
    return NotJsonRecord(name);
  }
  return record;
}

Error Resources::NotJsonRecord(std::string_view name) {
  return Error{ErrorCode::Corrupt, "record " + std::string(name) + " is not valid JSON"};
}

namespace {

// Whether a picture's name stays inside the pictures folder.
bool PlainPictureName(std::string_view name) {
  if (name.empty() || name.front() == '/' || name.find('\\') != std::string_view::npos)
    return false;
  const std::filesystem::path path{std::string(name)};
  return std::none_of(path.begin(), path.end(), [](const auto& part) { return part == ".."; });
}

}  // namespace

std::shared_ptr<const Picture> Resources::LoadPicture(std::string_view name) {
  if (auto it = pictures_.find(name); it != pictures_.end())
    return it->second;
  std::shared_ptr<const Picture> picture;
  if (!folder_.empty() && PlainPictureName(name)) {
    const std::string path = "Pictures/" + std::string(name) + ".png";
    std::error_code ignored;
    if (std::filesystem::is_regular_file(folder_ / path, ignored)) {
      auto bytes = LoadText(path);
      Texture2D texture;
      if (bytes && texture.LoadImage(*bytes)) {
        picture = std::make_shared<const Picture>(
            Picture{texture.width(), texture.height(), texture.pixels()});
      } else {
        Log::Warning("Resources: the picture " + path + " cannot be read; it is drawn as a box");
      }
    }
  }
  pictures_.emplace(std::string(name), picture);
  return picture;
}

void Resources::RegisterTemplate(std::string path, TransformKind kind,
                                 std::function<void(GameObject&)> build) {
  ObjectTemplate t{path, kind, std::move(build)};
  templates_.insert_or_assign(std::move(path), std::move(t));
}

const ObjectTemplate* Resources::LoadTemplate(std::string_view path) const {
  auto it = templates_.find(path);
  return it == templates_.end() ? nullptr : &it->second;
}

std::shared_ptr<Font> Resources::GetBuiltinFont(std::string_view name) {
  if (name != "Arial.ttf" && name != "LegacyRuntime.ttf")
    return nullptr;
  auto it = fonts_.find(name);
  if (it == fonts_.end()) {
    it = fonts_.emplace(std::string(name), std::make_shared<Font>(Font{std::string(name)})).first;
  }
  return it->second;
}

namespace {

// Builds the template inside a build; `place` puts the copy where it belongs before it wakes.
GameObject* Build(const ObjectTemplate& object_template,
                  const std::function<void(GameObject&)>& place) {
  World& world = World::Current();
  world.BeginConstruction();
  GameObject* root = GameObject::Create(object_template.path, object_template.kind);
  // The copy is named after the template's last path segment.
  if (auto slash = object_template.path.rfind('/'); slash != std::string::npos) {
    root->set_name(object_template.path.substr(slash + 1));
  }
  try {
    if (object_template.build)
      object_template.build(*root);
  } catch (...) {
    // The caller gets the exception; the world must not stay in construction for good.
    world.EndConstruction();
    throw;
  }
  place(*root);
  world.EndConstruction();
  return root;
}

}  // namespace

GameObject* Instantiate(const ObjectTemplate& object_template, Transform* parent,
                        bool world_position_stays) {
  return Build(object_template, [&](GameObject& root) {
    if (parent)
      root.transform().SetParent(parent, world_position_stays);
  });
}

GameObject* Instantiate(const ObjectTemplate& object_template, Vector3 position,
                        Quaternion rotation, Transform* parent) {
  return Build(object_template, [&](GameObject& root) {
    if (parent)
      root.transform().SetParent(parent, false);
    root.transform().SetPositionAndRotation(position, rotation);
  });
}

}  // namespace engine
