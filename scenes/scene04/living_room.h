// What the living room's two scenes share ("Scene3", where the family comes in, and
// "Scene4_End", where it leaves for the lift): the family looked up by name and the room's
// sorting layers.
//
//   LivingRoomFamily family = LivingRoomFamily::Find();
//   SetLivingRoomLayers();   // "Cat_mama" at the back, the children before the sofa
#pragma once

#include "engine/object.h"
#include "story/characters/player_controller.h"

namespace Bomsel {

struct LivingRoomFamily {
  engine::Handle<PlayerController> tamsi;
  engine::Handle<PlayerController> ferlo;
  engine::Handle<PlayerController> mama;
  engine::Handle<PlayerController> papa;

  // "Tamsi", "Ferlo", "Bomsel_mama", "Bomsel_papa"; a missing one is none (logged).
  static LivingRoomFamily Find();
};

// "Cat_mama" on "back1", "Bomsel_mama" "up1", "Bomsel_papa" "up2", "Divan" and "Kreslo" "up3",
// "Tamsi" "up4", "Ferlo" and "Stol" "up5", every sprite of each, inactive ones included.
void SetLivingRoomLayers();

}  // namespace Bomsel
