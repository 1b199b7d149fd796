// The four family members of a story scene, found by their objects' names among the scene's
// own objects: "Tamsi", "Ferlo", "Bomsel_mama" and "Bomsel_papa". A member the scene lacks is
// one error line naming the scene and the object, and stays none; what is asked of all four
// skips a missing one.
//
//   Family family = Family::Find(gameObject());
//   family.SetBool("sitIdle", true);
//   PlayState(family.tamsi, "photo");
#pragma once

#include <array>
#include <string_view>

#include "engine/game_object.h"
#include "engine/object.h"
#include "story/characters/player_controller.h"

namespace Bomsel {

struct Family {
  engine::Handle<PlayerController> tamsi;
  engine::Handle<PlayerController> ferlo;
  engine::Handle<PlayerController> mama;
  engine::Handle<PlayerController> papa;

  // The family of `of`'s scene.
  static Family Find(const engine::GameObject& of);

  std::array<engine::Handle<PlayerController>, 4> all() const { return {tamsi, ferlo, mama, papa}; }
  // The animator bool on every member present.
  void SetBool(std::string_view name, bool value) const;
};

// Plays `state` on the character's animator; nothing when either is gone.
void PlayState(const engine::Handle<PlayerController>& character, std::string_view state);

}  // namespace Bomsel
