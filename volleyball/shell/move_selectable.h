// The drag picker: a press on an object with a T component selects that T at once, the held
// pointer drags it in the plane, and the release lets it go (UnSelect). The match picks its
// players by tap (select_selecteble.h); this picker is the shell's other kind.
//
// Each frame MoveItem() looks at the primary pointer. A press casts a ray from the main camera
// through the pointer against the 3D colliders within 500 units; an object with a T there is
// picked and its Select() runs. While held, the picked item eases 5 x dt of the way towards the
// pointer's world point in x and y, at depth 0. Two presses on the same item within 0.5 s of
// game time raise OnDoubleClick; an item type that cancels on a double press
// (CancelsOnDoublePress) is then let go at once, any other stays picked. The presses write the
// debug lines "1" to "4" as they go.
//
//   MoveSelectable<Piece> picker;
//   void Update() override { picker.MoveItem(); }
#pragma once

#include "engine/callback.h"
#include "engine/camera.h"
#include "engine/event.h"
#include "engine/input.h"
#include "engine/log.h"
#include "engine/math/math.h"
#include "engine/objects/game_object.h"
#include "engine/objects/object.h"
#include "engine/physics/physics.h"
#include "engine/time/time.h"
#include "volleyball/shell/select_selecteble.h"

namespace volleyball {

template <class T>
class MoveSelectable {
 public:
  static constexpr double DeltaTime = 0.5;
  static constexpr float kReach = 500;
  static constexpr float kFollow = 5;

  engine::Event<void(T*)> OnMouseButtonDown;
  engine::Event<void(T*)> OnMouseButtonUp;
  engine::Event<void(T*)> OnDoubleClick;
  // Each frame an item is dragged.
  engine::Event<void(T*)> OnMouseButton;

  MoveSelectable() {
    OnDoubleClick +=
        engine::Callback<void(T*)>::FromLambda([this](T*) { _lastSelectItem.reset(); });
  }
  MoveSelectable(const MoveSelectable&) = delete;
  MoveSelectable& operator=(const MoveSelectable&) = delete;

  void MoveItem() {
    const engine::Input& input = engine::Input::Current();
    if (input.GetMouseButtonDown(0))
      Press(input);
    T* item = _selectableItem.get();
    if (item && input.GetMouseButton(0))
      Drag(*item, input);
    if (item && input.GetMouseButtonUp(0)) {
      OnMouseButtonUp.Invoke(item);
      item->UnSelect();
      _selectableItem.reset();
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
    item->Select();
    const double now = engine::Time::time();
    if (now <= _clickTime + DeltaTime && _lastSelectItem.get() == item) {
      engine::Log::Info("1");
      if (OnDoubleClick) {
        engine::Log::Info("2");
        if constexpr (CancelsOnDoublePress<T>) {
          engine::Log::Info("3");
          OnDoubleClick.Invoke(item);
          OnMouseButtonDown.Invoke(item);
          _selectableItem.reset();
          _lastSelectItem.reset();
          return;
        } else {
          engine::Log::Info("4");
          OnDoubleClick.Invoke(item);
        }
      }
    }
    _clickTime = now;
    _lastSelectItem = _selectableItem;
    OnMouseButtonDown.Invoke(item);
  }

  void Drag(T& item, const engine::Input& input) {
    engine::Camera* camera = engine::Camera::main();
    if (!camera)
      return;
    const engine::Vector2 pointer = input.mousePosition();
    const engine::Vector3 world = camera->ScreenToWorldPoint({pointer.x, pointer.y, 0});
    engine::Transform& moved = item.transform();
    const engine::Vector3 at = moved.position();
    const float factor = kFollow * static_cast<float>(engine::Time::deltaTime());
    moved.set_position(
        {engine::Lerp(at.x, world.x, factor), engine::Lerp(at.y, world.y, factor), 0});
    OnMouseButton.Invoke(&item);
  }

  engine::Handle<T> _selectableItem;
  engine::Handle<T> _lastSelectItem;
  double _clickTime = -1000;
};

}  // namespace volleyball
