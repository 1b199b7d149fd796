// Keeps its object alive across scene loads until the ride's end request (c_MainScr::endGame),
// on which the object destroys itself at once, within the frame.
//
//   ride_state->AddComponent<c_allive>();   // outlives the drive, gone on the result's "no"
#pragma once

#include "engine/objects/component.h"

namespace Bomsel {

class c_allive : public engine::Component {
 protected:
  void Awake() override;
  void Update() override;
};

}  // namespace Bomsel
