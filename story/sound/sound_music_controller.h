// The background music: a random piece of a four-piece playlist in the MUSIC group, started
// once at start-up and kept going for the whole run.
//
// Each piece loops until 10 s of game time have passed, then plays to the end of its pass, and
// its end starts the next random piece. A piece refused because a scene switch has darkened the
// screen is asked for again once the switch lets sounds play, so the playlist never stops.
//
//   hooks.Add("SoundMusicController.Init", Kelvo::AwakeStaticAttribute{false},
//             &SoundMusicController::Init);
//   engine::Log::Info(SoundMusicController::Color("shown"));   // "<color=#15AFFF>shown</color>"
#pragma once

#include <string>
#include <string_view>

#include "engine/objects/game_static.h"
#include "engine/time/routine.h"
#include "framework/audio/playing_sound.h"

namespace Bomsel {

class SoundMusicController {
 public:
  SoundMusicController() = delete;

  // The start-up hook (after the first scene): plays the first piece on the next frame.
  static void Init();
  // Starts a random piece, looping, and lets it end its pass 10 s of game time later.
  static void PlayMusic();
  // Lets the current piece end after its current pass.
  static void SwitchMusic();
  // Wraps a text for coloured log output.
  static std::string Color(std::string_view str);

  // The piece playing now.
  static inline engine::GameStatic<Kelvo::Audio::PlayingSound> currPlaying;

 private:
  // Waits on the refused request until plays are allowed again, then asks again.
  static engine::Routine PlayWhenAllowed(Kelvo::Audio::PlayingSound refused);
};

}  // namespace Bomsel
