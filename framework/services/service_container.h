// The persistent object that carries the framework's services, and its overlay canvas.
//
// "ServiceContainer" is created the first time any service is needed and survives every scene
// load; it holds the input event system, the bare service components, copies of service
// templates, and the overlay canvas "ServiceCanvas" (sorting order 32766) on which services with
// a visible face are placed.
#pragma once

#include "engine/io/resources.h"
#include "engine/objects/game_object.h"
#include "engine/objects/game_static.h"
#include "engine/objects/object.h"
#include "engine/objects/transform.h"

namespace Kelvo {

class ServiceContainer {
 public:
  // The container object, created when there is none.
  static engine::GameObject* gameObject();
  // Creates the container (with its "EventSystem" child) when no live one exists.
  static void CheckContainer();
  // Creates the service canvas under the container when no live one exists.
  static void CheckCanvas();

  template <class T>
  static T* AddComponent() {
    CheckContainer();
    return container.get()->AddComponent<T>();
  }

  // A copy of `object_template` under the container, keeping its local placement.
  static engine::GameObject* Instantiate(const engine::ObjectTemplate& object_template);
  // A copy of a user-interface template on the service canvas; first among the canvas's children
  // (drawn beneath the others) when `add_beginning`.
  static engine::GameObject* InstantiateUI(const engine::ObjectTemplate& object_template,
                                           bool add_beginning);

  static engine::GameStatic<engine::Handle<engine::GameObject>> container;
  static engine::GameStatic<engine::Handle<engine::RectTransform>> canvas_container;

  static constexpr int kCanvasSortingOrder = 32766;
};

}  // namespace Kelvo
