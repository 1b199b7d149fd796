// The base of every behaviour: a component on a game object, with the engine's lifecycle hooks.
//
// Hooks run in the engine's order: Awake when the object is first active, OnEnable / OnDisable
// as the component becomes active and enabled or stops being so, Start before its first Update,
// FixedUpdate at each fixed-rate step (engine/time/fixed_step.h), Update and LateUpdate each frame,
// OnDestroy when it is destroyed (at the end of the frame), and the application's pause, focus
// and quit notices. An exception from a hook is logged and the frame goes on.
//
//   class Spinner : public engine::Component {
//     void Update() override { transform().Rotate(90 * engine::Time::deltaTime()); }
//   };
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/objects/message_argument.h"
#include "engine/objects/object.h"
#include "engine/time/routine.h"

namespace engine {

class CloneMap;
class GameObject;
class NamedMethods;
class Transform;
struct RoutineState;

// The number the engine gives a component type (engine/objects/component_type.h); 0 is none.
using ComponentTypeId = uint32_t;

// The per-frame hooks a component type overrides; the engine calls only those.
enum FrameHooks : uint8_t {
  kNoFrameHooks = 0,
  kFixedUpdateHook = 1,
  kUpdateHook = 2,
  kLateUpdateHook = 4,
  kAllFrameHooks = 7,
};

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
  // The id of the type this component was made as; 0 when the engine does not know it.
  ComponentTypeId type_id() const { return type_id_; }

  // Starts a step routine on this component; its first step runs inside this call. The routine
  // ends when it finishes, is stopped, or this component's object is deactivated or destroyed.
  // An inactive object cannot start routines (logged; the handle is empty).
  RoutineHandle StartCoroutine(Routine routine);
  void StopCoroutine(const RoutineHandle& handle);
  void StopCoroutine(const Routine& routine);
  void StopAllCoroutines();

  // Calls by name (engine/objects/named_methods.h): the methods this component's type lists in
  // namedMethods(). Each call ends with this component: destroyed, or its object deactivated.
  // A name the type does not list is logged and nothing is scheduled or started.
  //
  // Calls `method` once after `delay` seconds of game time, in the frame's timed-call pass; a
  // delay of 0 runs at the next frame's pass. Refused (logged) while the object is inactive.
  void Invoke(std::string_view method, double delay);
  // Calls `method` after `delay` seconds, then every `rate` seconds (above 0) until cancelled.
  void InvokeRepeating(std::string_view method, double delay, double rate);
  void CancelInvoke();
  void CancelInvoke(std::string_view method);
  bool IsInvoking() const;
  bool IsInvoking(std::string_view method) const;
  // Starts the routine method `method` (its first step runs inside this call).
  RoutineHandle StartCoroutine(std::string_view method, MessageArgument argument = {});
  // Stops every running routine that was started under this name on this component.
  void StopCoroutine(std::string_view method);
  // Calls `method` on every component of this object that lists it (GameObject::SendMessage).
  void SendMessage(std::string_view method, MessageArgument argument = {}) const;

  // The methods of this type that may be reached by name; none unless the type lists some. The
  // table lives as long as the program (a static of the override): routines started by name keep
  // pointing at its names.
  virtual const NamedMethods* namedMethods() const { return nullptr; }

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

  // Copying for clones of objects (engine/objects/clone.h). A copy keeps the enabled flag and
  // starts its life anew on its own object.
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
  friend class RoutineScheduler;

  GameObject* game_object_ = nullptr;
  RoutineState* routines_ = nullptr;  // the running routines it owns, linked
  uint64_t order_ = 0;                // creation order, the order of the per-frame calls
  ComponentTypeId type_id_ = 0;
  FrameHooks hooks_ = kNoFrameHooks;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool on_enabled_ = false;  // OnEnable ran and OnDisable has not
  bool destroy_requested_ = false;
  bool listed_ = false;          // in the world's list of components (all but transforms)
  bool in_frame_lists_ = false;  // in the lists of the per-frame hooks its type overrides
};

// Names each hook through a class derived from T, where protected hooks are within reach: the
// type of &HookProbe::Update says which class declared the Update that T has. A hook out of
// reach (private in T) counts as overridden, and so does every hook of a final type; the engine
// then calls it, at the cost of one call to an empty hook.
template <class T>
struct HookProbe : T {
  using Hook = void (Component::*)();
  static constexpr bool kFixedUpdate = !requires {
    requires std::is_same_v<decltype(&HookProbe::FixedUpdate), Hook>;
  };
  static constexpr bool kUpdate = !requires {
    requires std::is_same_v<decltype(&HookProbe::Update), Hook>;
  };
  static constexpr bool kLateUpdate = !requires {
    requires std::is_same_v<decltype(&HookProbe::LateUpdate), Hook>;
  };
};

// Which per-frame hooks the type T overrides; decided once per type, at compile time.
template <class T>
constexpr FrameHooks FrameHooksOf() {
  if constexpr (std::is_final_v<T>) {
    return kAllFrameHooks;
  } else {
    return static_cast<FrameHooks>((HookProbe<T>::kFixedUpdate ? kFixedUpdateHook : 0) |
                                   (HookProbe<T>::kUpdate ? kUpdateHook : 0) |
                                   (HookProbe<T>::kLateUpdate ? kLateUpdateHook : 0));
  }
}

}  // namespace engine
