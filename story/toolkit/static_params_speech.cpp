/*
 * Each overload silences the playing sound effects once, then calls the character's talk method
 * every frame until it returns false. The phrase arguments are held by value, since they are
 * passed again after each wait.
 */
#include "story/characters/player_controller.h"
#include "story/sound/sound_effects_controller.h"
#include "story/toolkit/static_params.h"

namespace Bomsel {

engine::Routine StaticParams::Say(engine::Handle<PlayerController> _tamsi, std::string _phrase) {
  SoundEffectsController::StopAll();
  // The handle is tested before every call, as the character may be destroyed between frames.
  while (_tamsi && _tamsi->TalkDelayed(_phrase))
    co_yield engine::WaitForEndOfFrame();
}

engine::Routine StaticParams::Say(engine::Handle<PlayerController> _tamsi,
                                  std::vector<std::string> _phrase, bool strongName) {
  SoundEffectsController::StopAll();
  while (_tamsi && _tamsi->TalkDelayed_RandomPhrase(_phrase, strongName))
    co_yield engine::WaitForEndOfFrame();
}

engine::Routine StaticParams::Say(engine::Handle<PlayerController> _tamsi, std::string _phrase,
                                  bool strongName) {
  SoundEffectsController::StopAll();
  while (_tamsi && _tamsi->TalkDelayed(_phrase, strongName))
    co_yield engine::WaitForEndOfFrame();
}

}  // namespace Bomsel
