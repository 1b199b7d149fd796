// A named object in a scene: an active flag, a tag, a layer, a transform and components.
//
// Objects are created in the active scene (or the scene being built), belong to the scene of
// their root, and are destroyed at the end of the frame. Components are added by type; their
// Awake runs inside AddComponent when the object is active, unless the object is being built
// from a layout or template, in which case every Awake runs when the build completes.
//
//   GameObject* go = GameObject::Create("ServiceContainer");
//   auto* fade = go->AddComponent<ServiceFade>();
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/memory/kept_answer.h"
#include "engine/objects/change_counts.h"
#include "engine/objects/component.h"
#include "engine/objects/component_type.h"
#include "engine/objects/object.h"
#include "engine/objects/transform.h"
#include "engine/objects/watched.h"

namespace engine {

class Scene;
class GameObject;

// Visits the components of type T of `object` and of its descendants, in the order
// GetComponentsInChildren lists them and with its rule for inactive objects, without gathering
// them into a list: for changes made in place to each (a sorting order, a layer, a colour) that
// add or remove no component and no child. A caller that changes the tree takes the list.
//
//   engine::ForEachInChildren<SpriteRenderer>(object, /*include_inactive=*/true,
//                                             [](SpriteRenderer& sprite) { ++sprite.sortingOrder;
//                                             });
template <class T, class Visit>
void ForEachInChildren(const GameObject& object, bool include_inactive, const Visit& visit);

enum class TransformKind { Plain, Rect };

class GameObject final : public Object {
 public:
  // A new active object at the top level of the active scene (or of the scene being built).
  static GameObject* Create(std::string name, TransformKind kind = TransformKind::Plain);
  // The first active object with this name in any loaded scene, or null.
  static GameObject* Find(std::string_view name);

  ~GameObject() override;

  const std::string& name() const { return name_; }
  void set_name(std::string name) { name_ = std::move(name); }
  // Watched (engine/objects/watched.h): a tag decides which camera is the main one.
  Watched<std::string> tag = "Untagged";
  // Watched (engine/objects/watched.h): the layer decides which pointer tests find the object.
  Watched<int> layer = 0;

  bool activeSelf() const { return active_self_; }
  // Kept from one question to the next until some object's switch or parent changes.
  bool activeInHierarchy() const {
    const bool* known = active_.Find(HierarchyChanges::count());
    return known ? *known : WorkOutActive();
  }
  // Called whenever an object is switched or changes parent: every kept answer is asked anew.
  static void HierarchyChanged() {
    HierarchyChanges::Count();
    LayoutChanges::Count();
  }
  void SetActive(bool active);

  Transform& transform() const { return *transform_; }
  // The rectangle transform of a user-interface object, or null. An object keeps the kind of
  // transform it was made with, so this is kept from its making: walks of the user interface ask
  // it of every element they pass.
  RectTransform* rectTransform() const { return rect_transform_; }
  Scene* scene() const { return scene_; }

  template <class T, class... A>
  T* AddComponent(A&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "components derive from engine::Component");
    auto component = std::make_unique<T>(std::forward<A>(args)...);
    T* raw = component.get();
    Attach(std::move(component), FrameHooksOf<T>(), TypeIdOf<T>());
    return raw;
  }

  template <class T>
  T* GetComponent() const {
    for (const auto& c : components_) {
      if (T* t = ComponentAs<T>(c.get()))
        return t;
    }
    return nullptr;
  }

  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> result;
    for (const auto& c : components_) {
      if (T* t = ComponentAs<T>(c.get()))
        result.push_back(t);
    }
    return result;
  }

  // This object's component of type T or the first found in its descendants (depth first).
  template <class T>
  T* GetComponentInChildren(bool include_inactive = false) const {
    if (!include_inactive && !activeInHierarchy())
      return nullptr;
    if (T* t = GetComponent<T>())
      return t;
    for (Transform* child : transform_->children()) {
      if (T* t = child->gameObject().GetComponentInChildren<T>(include_inactive))
        return t;
    }
    return nullptr;
  }

  // This object's components of type T and those of its descendants, depth first.
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool include_inactive = false) const {
    std::vector<T*> found;
    CollectInChildren(include_inactive, found);
    return found;
  }

  // Calls `method` on every component of this object whose type lists it
  // (engine/objects/named_methods.h), in component order. An inactive object receives nothing; a
  // name no component lists is logged.
  void SendMessage(std::string_view method, MessageArgument argument = {}) const;

  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
  bool destroy_requested() const { return destroy_requested_; }

 private:
  friend class World;
  friend class Transform;
  friend class SceneManager;
  friend class Cloner;
  GameObject(std::string name, TransformKind kind);
  // `hooks`: the per-frame hooks the component's type overrides; `type`: the type it was made as.
  void Attach(std::unique_ptr<Component> component, FrameHooks hooks, ComponentTypeId type);
  template <class T>
  void CollectInChildren(bool include_inactive, std::vector<T*>& found) const {
    ForEachInChildren<T>(*this, include_inactive, [&found](T& t) { found.push_back(&t); });
  }
  void set_scene(Scene* scene) { scene_ = scene; }
  bool WorkOutActive() const;

  std::string name_;
  bool active_self_ = true;
  bool destroy_requested_ = false;
  bool under_construction_ = false;
  // activeInHierarchy, at the count of hierarchy changes it was worked out at.
  mutable KeptAnswer<uint64_t, bool> active_;
  Transform* transform_ = nullptr;
  RectTransform* rect_transform_ = nullptr;  // transform_, when it is a rectangle's
  Scene* scene_ = nullptr;
  std::vector<std::unique_ptr<Component>> components_;
};

template <class T, class Visit>
void ForEachInChildren(const GameObject& object, bool include_inactive, const Visit& visit) {
  if (!include_inactive && !object.activeInHierarchy())
    return;
  for (const auto& component : object.components()) {
    if (T* t = ComponentAs<T>(component.get()))
      visit(*t);
  }
  for (const Transform* child : object.transform().children())
    ForEachInChildren<T>(child->gameObject(), include_inactive, visit);
}

// Destroys a game object (with its children) or a component at the end of the frame, or after
// `delay` seconds of game time.
void Destroy(Object* object, double delay = 0);
// Destroys a game object (with its children) or a component now, within the frame: OnDisable
// and OnDestroy run inside this call, the object is no longer found and its handles read as
// gone, and it takes no more calls this frame. An object may destroy itself so from one of its
// own hooks, which then must not touch it again.
void DestroyImmediate(Object* object);
// Moves a root object (and its children) into the persistent scene, which never unloads.
void DontDestroyOnLoad(GameObject* object);

}  // namespace engine
