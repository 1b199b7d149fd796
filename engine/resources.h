// Packaged resources by path: data records, object templates and built-in fonts.
//
// Data records are JSON files under the resources folder ("ProjectSettings" is
// "<folder>/ProjectSettings.json"). Object templates are factories registered in code under a
// path; instantiating one builds a fresh copy whose creation hooks run inside the call.
//
//   auto record = engine.resources().LoadRecord("ProjectSettings");
//   resources.RegisterTemplate("FadeScreen", [](GameObject& root) { ... });
//   GameObject* copy = Instantiate(*resources.LoadTemplate("FadeScreen"), parent);
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "engine/result.h"

namespace engine {

class GameObject;
class Transform;
enum class TransformKind;

// A template builds its object into the root it is given (already named after the template).
struct ObjectTemplate {
  std::string path;
  TransformKind kind;
  std::function<void(GameObject& root)> build;
};

// A font resource; only its name matters headless.
struct Font {
  std::string name;
};

class Resources {
 public:
  explicit Resources(std::filesystem::path folder);

  // Reads the record `name` (a path without extension under the resources folder).
  Result<nlohmann::json> LoadRecord(std::string_view name) const;
  // Reads a text resource (path with extension under the resources folder).
  Result<std::string> LoadText(std::string_view path) const;

  void RegisterTemplate(std::string path, TransformKind kind,
                        std::function<void(GameObject&)> build);
  // The template at `path`, or null when none is packaged there.
  const ObjectTemplate* LoadTemplate(std::string_view path) const;

  // A built-in font by file name ("Arial.ttf"); the same object each time, null when unknown.
  std::shared_ptr<Font> GetBuiltinFont(std::string_view name);

  const std::filesystem::path& folder() const { return folder_; }

 private:
  std::filesystem::path folder_;
  std::map<std::string, ObjectTemplate, std::less<>> templates_;
  std::map<std::string, std::shared_ptr<Font>, std::less<>> fonts_;
};

// Builds a copy of a template under `parent` (null: the top level of the active scene). With
// `world_position_stays` false the copy keeps its local placement under the new parent.
GameObject* Instantiate(const ObjectTemplate& object_template, Transform* parent = nullptr,
                        bool world_position_stays = false);

}  // namespace engine
