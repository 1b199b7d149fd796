// Packaged resources by path: data records, text files, audio clips, pictures, object templates
// and built-in fonts.
//
// Data records are JSON files under the resources folder ("ProjectSettings" is
// "<folder>/ProjectSettings.json"). Audio clips are the entries of the clip list
// "<folder>/Sounds/clips.json" (see ClipCatalog), read at the first clip asked for. Object
// templates are factories registered in code under a path; instantiating one builds a fresh copy
// whose creation hooks run inside the call. Pictures are PNG files "<folder>/Pictures/<name>.png",
// decoded at the first ask and kept for the engine's life, a missing one remembered as missing,
// so drawing a frame never touches the file system twice for one name. Without a folder (the
// empty path) no file is packaged: nothing is read from the working folder.
//
//   auto record = engine::Resources::Current().LoadRecord("ProjectSettings");
//   auto voices = engine::Resources::Current().LoadAllClips("Sounds/MultiLanguage/English/");
//   auto dust = engine::Resources::Current().LoadPicture("dust");  // null: draw the box
//   resources.RegisterTemplate("FadeScreen", [](GameObject& root) { ... });
//   GameObject* copy = Instantiate(*resources.LoadTemplate("FadeScreen"), parent);
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "engine/current.h"
#include "engine/font.h"
#include "engine/math/math.h"
#include "engine/math/quaternion.h"
#include "engine/picture.h"
#include "engine/result.h"

namespace engine {

class AudioClip;
class ClipCatalog;
class GameObject;
class Transform;
enum class TransformKind;

// A template builds its object into the root it is given (already named after the template).
struct ObjectTemplate {
  std::string path;
  TransformKind kind;
  std::function<void(GameObject& root)> build;
};

class Resources {
 public:
  // The running engine's Resources.
  static Resources& Current() { return engine::Current<Resources>::Get(); }
  explicit Resources(std::filesystem::path folder);

  // Reads the record `name` (a path without extension under the resources folder).
  Result<nlohmann::json> LoadRecord(std::string_view name) const;
  // The error LoadRecord gives for the record `name` when its text is not JSON, for readers that
  // parse a record's text themselves.
  static Error NotJsonRecord(std::string_view name);
  // Reads a text resource (path with extension under the resources folder).
  Result<std::string> LoadText(std::string_view path) const;
  // Reads a text resource by path without extension: the first packaged of "<path>.json",
  // "<path>.xml", "<path>.txt" and "<path>.csv".
  Result<std::string> LoadTextAsset(std::string_view path) const;

  // The clip at `path` (without extension, letter case as packaged), or null (logged).
  std::shared_ptr<AudioClip> LoadClip(std::string_view path);
  // Every clip directly in `folder` ("Sounds/NonLanguage/"), in list order; none when the
  // folder holds none. The same clip objects each time.
  std::vector<std::shared_ptr<AudioClip>> LoadAllClips(std::string_view folder);

  // The picture packaged as "Pictures/<name>.png", or null when there is none (silently: most
  // pictures are drawn as boxes) or it is not a valid PNG (logged once). The same object each
  // time; names that leave the folder ("..", absolute paths) are none.
  std::shared_ptr<const Picture> LoadPicture(std::string_view name);

  void RegisterTemplate(std::string path, TransformKind kind,
                        std::function<void(GameObject&)> build);
  // The template at `path`, or null when none is packaged there.
  const ObjectTemplate* LoadTemplate(std::string_view path) const;

  // A built-in font by file name ("Arial.ttf"); the same object each time, null when unknown.
  std::shared_ptr<Font> GetBuiltinFont(std::string_view name);

  const std::filesystem::path& folder() const { return folder_; }

 private:
  const ClipCatalog& Clips();

  std::filesystem::path folder_;
  std::shared_ptr<const ClipCatalog> clips_;  // read at first use
  std::map<std::string, ObjectTemplate, std::less<>> templates_;
  std::map<std::string, std::shared_ptr<Font>, std::less<>> fonts_;
  // Every picture asked for, null for the missing.
  std::map<std::string, std::shared_ptr<const Picture>, std::less<>> pictures_;
};

// Builds a copy of a template under `parent` (null: the top level of the active scene). With
// `world_position_stays` false the copy keeps its local placement under the new parent. An
// exception from the template's build passes to the caller, after what was built has woken.
GameObject* Instantiate(const ObjectTemplate& object_template, Transform* parent = nullptr,
                        bool world_position_stays = false);
// Builds a copy of a template at a world position and rotation, at the top level or under
// `parent`; its creation hooks see it already placed.
GameObject* Instantiate(const ObjectTemplate& object_template, Vector3 position,
                        Quaternion rotation = {}, Transform* parent = nullptr);

}  // namespace engine
