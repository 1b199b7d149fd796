// The drive's running score panel: the score and the coins in two digits each, a sound and the
// star's "Anim" whenever the score changes; once the drive is over the panel leaves the view.
#pragma once

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/math/math.h"
#include "engine/objects/component.h"
#include "engine/objects/game_object.h"
#include "engine/objects/object.h"
#include "engine/objects/sprite_renderer.h"
#include "scenes/car_ride/ride_digits.h"

namespace Bomsel {

class resulOfTheGame : public engine::Component {
 public:
  using Digit = engine::Handle<engine::SpriteRenderer>;

  Digit result, result_1;           // the score's units and tens
  Digit resultCoins, resultCoins1;  // the coins'
  engine::Vector3 startPosPanel;
  DigitSprites digits;  // n0 to n9
  engine::Handle<engine::Animator> anim_star;
  int res_temp = 0;  // the last score shown
  engine::Handle<engine::AudioSource> aud_str;
  engine::Handle<engine::GameObject> mainPanel;

 protected:
  void Start() override;
  void Update() override;
};

}  // namespace Bomsel
