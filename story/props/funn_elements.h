// A tappable decoration: a press on its collider plays its animator's state "anim". The lamp
// (an object named "Lampa") switches instead: "anim" and "anim 0" take turns, press by press.
//
//   lamp->AddComponent<engine::BoxCollider2D>();
//   lamp->AddComponent<engine::Animator>()->SetController("Lampa");
//   lamp->AddComponent<Bomsel::Funn_elements>();
#pragma once

#include "engine/objects/component.h"
#include "engine/physics/mouse_events.h"

namespace Bomsel {

class Funn_elements : public engine::Component, public engine::IMouseHandler {
 public:
  // The lamp's toggle: set after a press that played "anim".
  bool check = false;

  void OnMouseDown() override;
};

}  // namespace Bomsel
