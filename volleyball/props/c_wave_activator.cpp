/*
 * Switches objects on one by one from a coroutine.
 */
#include "volleyball/props/c_wave_activator.h"

#include "engine/math/random.h"

namespace volleyball {

engine::Routine C_WaveActivator::Activate() {
  // The loop walks a copy, so changes to _waves during a wait cannot invalidate it.
  for (const auto& wave : std::vector<engine::Handle<engine::GameObject>>(_waves)) {
    co_yield engine::WaitForSeconds(0.3 * engine::Random::Value());
    if (wave)
      wave->SetActive(true);
  }
}

}  // namespace volleyball
