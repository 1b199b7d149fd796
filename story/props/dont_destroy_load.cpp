/*
 * Passes its own object to the engine's keep-alive call once, from Start.
 */
#include "story/props/dont_destroy_load.h"

#include "engine/objects/game_object.h"

namespace Bomsel {

void DontDestroyLoad::Start() {
  engine::DontDestroyOnLoad(&gameObject());
}

}  // namespace Bomsel
