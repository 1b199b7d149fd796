// Animation events of the first page's family: the walk to the car ends by opening the drive
// (build position 2); the car's arrival after a drive lets the family out.
//
//   "goToCar" clip: ... {"time": 3.0, "function": "f_gameStart"}
#pragma once

#include "engine/objects/component.h"
#include "engine/objects/game_object.h"
#include "engine/objects/object.h"

namespace Bomsel {

class c_carFirstPage : public engine::Component {
 public:
  static constexpr int kDriveBuildPosition = 2;

  engine::Handle<engine::GameObject> ob_famaly;  // standing, with an animator
  engine::Handle<engine::GameObject> buttons;
  engine::Handle<engine::GameObject> ob_famalyIncar;

  void f_gameStart();
  void f_famalyGoHome();
  void f_palyAnim();
  void f_offFamaly() {}

  const engine::NamedMethods* namedMethods() const override;
};

}  // namespace Bomsel
