/*
 * Destroys a particle system once it has finished playing; an unset handle is skipped.
 */
#include "scenes/car_ride/c_particle.h"

#include "engine/objects/game_object.h"

namespace Bomsel {

void c_particle::LateUpdate() {
  engine::ParticleSystem* system = ps1.get();
  if (system && !system->IsAlive())
    engine::Destroy(system);
}

}  // namespace Bomsel
