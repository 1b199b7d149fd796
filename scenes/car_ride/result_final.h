// The ride's result screen: the score and the coins in two digits each, and the answers to
// "again?": "yes" opens a new drive (build position 2), "no" ends the ride (c_MainScr's end
// request) and opens the first page (build position 1) at the next frame's timed calls.
#pragma once

#include "engine/math/ray.h"
#include "engine/objects/component.h"
#include "engine/objects/object.h"
#include "engine/objects/sprite_renderer.h"
#include "engine/physics/physics.h"
#include "scenes/car_ride/ride_digits.h"

namespace Bomsel {

class resultFinal : public engine::Component {
 public:
  static constexpr int kFirstPageBuildPosition = 1;
  static constexpr int kDriveBuildPosition = 2;
  using Digit = engine::Handle<engine::SpriteRenderer>;

  Digit result, result_1, resultCoins, resultCoins1;
  DigitSprites digits;
  engine::Ray ray;
  engine::RaycastHit hit;
  int nm1 = 0, nm2 = 0, m1 = 0, m2 = 0;  // units and tens of the score and of the coins

  void f_endGame();
  void f_finGame() {}

  const engine::NamedMethods* namedMethods() const override;

 protected:
  void Update() override;
};

}  // namespace Bomsel
