// A coin of the drive's coin row: picked up by the family's car ("car"), which counts it and
// takes it away half a second later, or dropped at once at a lane's end ("top_start",
// "center_start", "down_start"). A coin of a row goes back to the row (c_bonusCoins::TakeBack).
#pragma once

#include "engine/audio/audio_source.h"
#include "engine/objects/cloneable.h"
#include "engine/objects/component.h"
#include "engine/objects/game_object.h"
#include "engine/objects/object.h"
#include "engine/physics/collider.h"

namespace Bomsel {

class c_bonusCoins;

class c_coinsDell : public engine::Cloneable<c_coinsDell>, public engine::ITriggerHandler {
 public:
  engine::Handle<engine::GameObject> star;   // the coin's object
  engine::Handle<engine::GameObject> star1;  // its picture, with an animator
  engine::Handle<engine::AudioSource> audStar;
  // The coin row that made this coin and takes it back for a later row; none on the template,
  // whose f_dell destroys it.
  engine::Handle<c_bonusCoins> row;

  void OnTriggerEnter(engine::Collider& other) override;
  void f_dell();

  const engine::NamedMethods* namedMethods() const override;

 protected:
  void RemapReferences(const engine::CloneMap& map) override;
};

}  // namespace Bomsel
