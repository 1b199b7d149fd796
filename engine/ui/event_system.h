// The object that routes taps to user-interface elements, and its input module.
//
// Several event systems may exist (a scene's own and the services' one); the first one enabled
// that is still enabled is the current one. The list belongs to the engine (EventSystemList), so
// a new engine starts with none. At each frame's input phase the current system, when
// a StandaloneInputModule on its object is active and enabled, turns this frame's fingers and
// mouse into pointer events (engine/ui/pointer_events.h) on the topmost raycast target
// (engine/ui/ui_raycast.h) or the first object above it with a handler:
//   - enter and exit as the object under a pointer changes (a lifted finger exits everything);
//   - down when a pointer goes down; up, when it goes up, to the first up handler above the
//     object it went down on;
//   - click when it goes up over the same click target it went down on;
//   - begin drag, drag (each frame it moves) and end drag (after the up and the click) once a
//     press has moved pixelDragThreshold pixels; a drag of another object than the pressed one
//     ends the press at once (up, and no click).
// A handler's exception is logged and routing goes on.
//
//   events->AddComponent<EventSystem>();
//   events->AddComponent<StandaloneInputModule>();
//   if (Handle<EventSystem> current = EventSystem::current()) { ... }
#pragma once

#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "engine/current.h"
#include "engine/math/math.h"
#include "engine/memory/kept_answer.h"
#include "engine/objects/component.h"
#include "engine/objects/object.h"
#include "engine/ui/pointer_events.h"

namespace engine {

class StandaloneInputModule;

class EventSystem : public Component {
 public:
  // The current event system; empty when none is enabled.
  static Handle<EventSystem> current();
  // Engine, at the input phase: the current event system routes this frame's pointers.
  static void RouteInput();

  // How far in pixels a press moves from where it went down before it becomes a drag.
  float pixelDragThreshold = 10;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  // The pointer's last hit test is kept while the pointer, the screen's size and every field and
  // switch that decides taps (each a layout change or a rectangle's, engine/objects/
  // change_counts.h) stay as they were: a pointer resting over a still screen is not tested
  // again.
  struct HitAsked {
    uint64_t layout_changes = 0;  // never a count: the first test is always made
    uint64_t rect_changes = 0;
    Vector2 position;
    int screen_width = 0, screen_height = 0;
    bool operator==(const HitAsked&) const = default;
  };
  using KeptHit = KeptAnswer<HitAsked, Handle<GameObject>>;
  struct PointerState {
    PointerEventData data;
    Handle<GameObject> clickTarget;
    Handle<GameObject> upTarget;
    KeptHit kept;
  };
  struct Sample {
    int pointerId;
    Vector2 position;
    bool pressed, released;
  };

  // Each returns false when a handler disabled or destroyed this system: routing stops at once.
  bool Route(const Sample& sample);
  // Route for a pointer that is new, or moved, pressed, let go or is over something else.
  bool RouteChanged(PointerState& state, const Sample& sample, bool is_new);
  static Handle<GameObject> HitAt(KeptHit& kept, Vector2 position);
  // What the hit test at `position` depends on, as it stands.
  static HitAsked AskedAt(Vector2 position);
  // The state of a pointer, and whether it is new.
  std::pair<PointerState*, bool> StateOf(int pointer);
  // Whether the pointer neither moved nor pressed nor let go, over the same thing as before: a
  // frame in which routing it tells nobody anything.
  static bool Resting(const PointerState& state, const Sample& sample);
  // `hit` is a handle: a handler may load a scene that destroys it at once.
  bool Hover(PointerEventData& data, const Handle<GameObject>& hit);
  bool Press(PointerState& state, const Handle<GameObject>& hit);
  bool Drag(PointerState& state);
  bool Release(PointerState& state, const Handle<GameObject>& hit);
  friend class StandaloneInputModule;
  // The input module on this object, found when enabled or told by the module itself, so that
  // no frame looks for it.
  Handle<StandaloneInputModule> module_;
  // The fingers by id, and the mouse, which stays once seen.
  std::map<int, PointerState> pointers_;
  PointerState mouse_;
  bool mouse_known_ = false;
  // Set when disabled: the pointers are forgotten at the next routing, not while a handler may
  // still hold one's event record.
  bool forget_pointers_ = false;
};

// The event systems of one engine that are enabled, in the order they were enabled.
class EventSystemList {
 public:
  // The running engine's EventSystemList.
  static EventSystemList& Current() { return engine::Current<EventSystemList>::Get(); }
  // The first one still enabled; empty when there is none.
  Handle<EventSystem> current() const;
  void Enabled(EventSystem* system);
  void Disabled(EventSystem* system);
  bool empty() const { return enabled_.empty(); }

 private:
  std::vector<Handle<EventSystem>> enabled_;
};

class StandaloneInputModule : public Component {
 public:
  // Works even where no pointer or keyboard is detected. Headless, injected pointers count as
  // detected, so an enabled module routes either way.
  bool forceModuleActive = false;

 protected:
  void OnEnable() override;
};

}  // namespace engine
