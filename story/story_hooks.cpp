/*
 * Adds the music controller's Init to the caller's start-up hooks under a fixed name.
 */
#include "story/story_hooks.h"

#include "story/sound/sound_music_controller.h"

namespace Bomsel {

void RegisterStoryHooks(Kelvo::StartupHooks& hooks) {
  hooks.Add("SoundMusicController.Init", Kelvo::AwakeStaticAttribute{false},
            &SoundMusicController::Init);
}

}  // namespace Bomsel
