// The car ride's first page: taps on its 3D buttons (Play, the language flags and their panel,
// the sound toggle, quit, the maker's other app and more games), and whether Play shows.
//
// Play shows on the first frame only when no drive has been started since the page last came to
// rest and the ride state allows it. While the flag panel is open only the flags answer. The
// sound toggle is kept in the store (ride_sound_switch.h), so it holds for the next pages and
// runs and never silences a page after the ride.
#pragma once

#include "engine/audio/audio_source.h"
#include "engine/math/ray.h"
#include "engine/objects/component.h"
#include "engine/objects/game_object.h"
#include "engine/objects/object.h"
#include "engine/objects/sprite_renderer.h"
#include "engine/physics/physics.h"
#include "scenes/car_ride/ride_sprite.h"

namespace Bomsel {

class c_First : public engine::Component {
 public:
  static constexpr const char* kOtherAppPage = "market://details?id=vuz.bomsel.Wexmoor";
  // The maker's account in the store, for the "more" search.
  static constexpr const char* kPublisherAccount = "Kelvo Games";

  engine::Ray ray;
  engine::RaycastHit hit;
  engine::Handle<engine::GameObject> anim_famaly;  // the walk to the car, with an animator
  engine::Handle<engine::GameObject> ob_buttonPlay;
  engine::Handle<engine::GameObject> ob_flags;
  bool key1 = false;    // the flag panel is open
  bool audOff = false;  // sound is off
  engine::Handle<engine::SpriteRenderer> buttonAud;
  RideSprite spr_audOn, spr_audOff;
  engine::Handle<engine::AudioSource> aud_first;

  void f_flags();
  void f_flagsOff();
  void f_audOff();
  void f_audOn();

  // "market://search?q=pub:" and the account in encoded double quotes, blanks as "+".
  static std::string MoreGamesLink();

  const engine::NamedMethods* namedMethods() const override;

 protected:
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void OnButton(const engine::GameObject& hit_object);
  void OnFlag(const engine::GameObject& hit_object);
};

}  // namespace Bomsel
