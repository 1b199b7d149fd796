// The tap picker: a press on an object with a T component (a player) and its release, anywhere,
// select that T.
//
// Each frame Select() looks at the primary pointer. When it went down, a ray from the main camera
// through the pointer meets the first 3D collider within 500 units; an object with a T there is
// the pressed item. When it went up, the pressed item's Select() runs. Two presses on the same
// item within 0.5 s of game time raise OnDoubleClick (which forgets the earlier press); an item
// type that declares `static constexpr bool kCancelsOnDoublePress = true` has its selection
// cancelled by the double press, any other gets one Select() per release.
//
//   SelectSelecteble<Player> picker;
//   void Update() override { picker.Select(); }
#pragma once

#include "engine/callback.h"
#include "engine/camera.h"
#include "engine/event.h"
#include "engine/input.h"
#include "engine/objects/game_object.h"
#include "engine/objects/object.h"
#include "engine/physics/physics.h"
#include "engine/time/time.h"

namespace volleyball {

template <class T>
concept CancelsOnDoublePress = T::kCancelsOnDoublePress;

template <class T>
class SelectSelecteble {
 public:
  static constexpr double DeltaTime = 0.5;
  static constexpr float kReach = 500;

  engine::Event<void(T*)> OnDoubleClick;

  SelectSelecteble() {
    OnDoubleClick +=
        engine::Callback<void(T*)>::FromLambda([this](T*) { _lastSelectItem.reset(); });
  }
  SelectSelecteble(const SelectSelecteble&) = delete;
  SelectSelecteble& operator=(const SelectSelecteble&) = delete;

  void Select() {
    const engine::Input& input = engine::Input::Current();
    if (input.GetMouseButtonDown(0)) {
      Press(input);
    } else if (input.GetMouseButtonUp(0)) {
      if (T* item = _selectableItem.get()) {
        _selectableItem.reset();
        item->Select();
      }
    }
  }

 private:
  void Press(const engine::Input& input) {
    engine::Camera* camera = engine::Camera::main();
    if (!camera)
      return;
    const engine::Vector2 pointer = input.mousePosition();
    const engine::RaycastHit hit =
        engine::Physics::Raycast(camera->ScreenPointToRay({pointer.x, pointer.y, 0}), kReach);
    T* item = hit ? hit.collider->gameObject().template GetComponent<T>() : nullptr;
    if (!item)
      return;
    _selectableItem = item;
    const double now = engine::Time::time();
    if (now <= _clickTime + DeltaTime && _lastSelectItem.get() == item && OnDoubleClick) {
      OnDoubleClick.Invoke(item);
      if constexpr (CancelsOnDoublePress<T>) {
        _selectableItem.reset();
        _lastSelectItem.reset();
        return;
      }
    }
    _clickTime = now;
    _lastSelectItem = _selectableItem;
  }

  engine::Handle<T> _selectableItem;
  engine::Handle<T> _lastSelectItem;
  double _clickTime = -1000;
};

}  // namespace volleyball
