// The base of every behaviour: a component on a game object, with the engine's lifecycle hooks.
//
// Hooks run in the engine's order: Awake when the object is first active, OnEnable / OnDisable
// as the component becomes active and enabled or stops being so, Start before its first Update,
// FixedUpdate at each fixed-rate step (engine/fixed_step.h), Update and LateUpdate each frame,
// OnDestroy when it is destroyed (at the end of the frame), and the application's pause, focus
// and quit notices. An exception from a hook is logged and the frame goes on.
//
//   class Spinner : public engine::Component {
//     void Update() override { transform().Rotate(90 * engine::Time::deltaTime()); }
//   };
#pragma once

#include <memory>
#include <string>

#include "engine/object.h"
#include "engine/routine.h"

namespace engine {

class CloneMap;
class GameObject;
class Transform;

class Component : public Object {
 public:
  Component() = default;
  ~Component() override;

  GameObject& gameObject() const { return *game_object_; }
  Transform& transform() const;
  const std::string& name() const;

  bool enabled() const { return enabled_; }
  void set_enabled(bool enabled);
  // Enabled, and its object active in the hierarchy.
  bool isActiveAndEnabled() const;

  // Starts a step routine on this component; its first step runs inside this call. The routine
  // ends when it finishes, is stopped, or this component's object is deactivated or destroyed.
  // An inactive object cannot start routines (logged; the handle is empty).
  RoutineHandle StartCoroutine(Routine routine);
  void StopCoroutine(const RoutineHandle& handle);
  void StopCoroutine(const Routine& routine);
  void StopAllCoroutines();

 protected:
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void FixedUpdate() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationFocus(bool /*focused*/) {}
  virtual void OnApplicationQuit() {}

  // Copying for clones of objects (engine/clone.h). A copy keeps the enabled flag and starts its
  // life anew on its own object.
  Component(const Component& other) : Object(other), enabled_(other.enabled_) {}
  // A copy of this component for a clone of its object; null when the type cannot be copied.
  // Cloneable<T> provides it.
  virtual std::unique_ptr<Component> CloneComponent() const { return nullptr; }
  // Called on a copy once the whole hierarchy is copied: references into the original hierarchy
  // are pointed into the copy (CloneMap::Remap); references outside it stay as they are.
  virtual void RemapReferences(const CloneMap& /*map*/) {}

 private:
  friend class GameObject;
  friend class World;
  friend class Cloner;

  GameObject* game_object_ = nullptr;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool on_enabled_ = false;  // OnEnable ran and OnDisable has not
  bool destroy_requested_ = false;
  bool in_update_list_ = false;
};

}  // namespace engine
