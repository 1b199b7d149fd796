// Tidies a finished particle effect: once its system is no longer alive, after the frame's
// updates, that particle system component is destroyed (the object stays).
#pragma once

#include "engine/objects/component.h"
#include "engine/objects/object.h"
#include "engine/objects/particle_system.h"

namespace Bomsel {

class c_particle : public engine::Component {
 public:
  engine::Handle<engine::ParticleSystem> ps1;

 protected:
  void LateUpdate() override;
};

}  // namespace Bomsel
