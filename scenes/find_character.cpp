/*
 * Looks a character up by object name and logs a missing one, leaving the caller with an empty
 * handle instead of stopping.
 */
#include "scenes/find_character.h"

#include <string>

#include "engine/log.h"
#include "story/toolkit/helpers.h"

namespace Bomsel {

engine::Handle<PlayerController> FindCharacter(std::string_view name) {
  PlayerController* found = Helpers::Find<PlayerController>(name);
  if (!found)
    engine::Log::Error("the scene has no character \"" + std::string(name) + "\"");
  return found;
}

}  // namespace Bomsel
