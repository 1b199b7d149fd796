// Finding scene objects by name, inactive ones included: the story scenes hide their props and
// way points at the start and look them up by name when the script needs them.
//
// Every search walks all objects the engine has loaded, active or not, in creation order
// (engine/objects/lookup.h), so of two objects with the same name the one made first is found; an
// object being destroyed is no longer found.
//
//   engine::GameObject* foto = Bomsel::Helpers::Find("Foto");   // inactive at scene start
//   auto* image = Bomsel::Helpers::Find<engine::Image>("AutoFade");
//   std::vector<engine::GameObject*> levels = Bomsel::Helpers::FindAll("Scene_");
//   auto* tamsi = Bomsel::Helpers::FindInSceneOf<PlayerController>(gameObject(), "Tamsi");
#pragma once

#include <string_view>
#include <vector>

#include "engine/objects/game_object.h"
#include "engine/objects/lookup.h"

namespace Bomsel {

class Helpers {
 public:
  Helpers() = delete;

  // The first object whose name equals `name`, or null.
  static engine::GameObject* Find(std::string_view name);
  // The first component of kind T on an object whose name equals `name`, or null.
  template <class T>
  static T* Find(std::string_view name) {
    return engine::FindObjectOfTypeNamed<T>(name, engine::FindObjectsInactive::Include);
  }
  // Every object whose name contains `part`, in creation order.
  static std::vector<engine::GameObject*> FindAll(std::string_view part);

  // The same, among the objects of `of`'s scene alone: the lookups a scene's objects make when
  // they wake, while the scene being left (with a family of its own) is still loaded.
  static engine::GameObject* FindInSceneOf(const engine::GameObject& of, std::string_view name);
  template <class T>
  static T* FindInSceneOf(const engine::GameObject& of, std::string_view name) {
    return engine::FindFirstOfType<T>(
        engine::FindObjectsInactive::Include, [&of, name](const engine::GameObject& object) {
          return object.name() == name && object.scene() == of.scene();
        });
  }
};

}  // namespace Bomsel
