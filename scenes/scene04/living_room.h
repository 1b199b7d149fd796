// What the living room's two scenes share ("Scene3", where the family comes in, and
// "Scene4_End", where it leaves for the lift): the room's sorting layers.
//
//   SetLivingRoomLayers();   // "Cat_mama" at the back, the children before the sofa
#pragma once

namespace Bomsel {

// "Cat_mama" on "back1", "Bomsel_mama" "up1", "Bomsel_papa" "up2", "Divan" and "Kreslo" "up3",
// "Tamsi" "up4", "Ferlo" and "Stol" "up5", every sprite of each, inactive ones included.
void SetLivingRoomLayers();

}  // namespace Bomsel
