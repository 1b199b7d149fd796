/*
 * Keeps music going by a chain of callbacks: PlayMusic starts a looping piece and a timer, the
 * timer's SwitchMusic ends the looping, and the piece's completion calls PlayMusic again. When a
 * request is refused, a coroutine takes the place of that chain and retries. currPlaying links the
 * steps, since SwitchMusic acts on whatever it holds when the timer fires.
 */
#include "story/sound/sound_music_controller.h"

#include <typeinfo>
#include <vector>

#include "framework/audio/audio_controller_base.h"
#include "framework/audio/stream_group.h"
#include "framework/services/coroutine_handler.h"
#include "framework/services/next_frame_call.h"
#include "framework/startup/awake_static.h"

namespace Bomsel {
namespace {

using Action = engine::Callback<void()>;
using Kelvo::Audio::AudioControllerBase;

const std::vector<std::string> kPlaylist = {"music1", "music2", "music3", "music4"};
constexpr double kSwitchAfterSeconds = 10;

}  // namespace

void SoundMusicController::Init() {
  Kelvo::AwakeStatic::Done(typeid(SoundMusicController));
  // Queued for the next frame, so Init itself starts no sound.
  Kelvo::NextFrameCall::Add(Action(&SoundMusicController::PlayMusic));
}

void SoundMusicController::PlayMusic() {
  currPlaying = AudioControllerBase::PlayRandom(kPlaylist)
                    .Group(static_cast<int>(Kelvo::StreamGroup::MUSIC))
                    .AllowDuplicate(false)
                    .Loop(true)
                    .OnComplete(Action(&SoundMusicController::PlayMusic))
                    .Volume(0.5f)
                    .Start();
  // The timer starts only for a piece that really plays, so a refused request leaves no switch
  // pending that could cut short the looping of a later piece.
  if (currPlaying.IsPlaying()) {
    // The timer is marked undestroyable so that a scene change doesn't cancel it; without it the
    // piece would loop on and never complete.
    Kelvo::DelayedCallHandler::DelayedCallScaled(Action(&SoundMusicController::SwitchMusic),
                                                 kSwitchAfterSeconds, /*undestroyable=*/true);
  } else if (!AudioControllerBase::IsValidPlay()) {
    // A refused request never completes, so nothing else would start the next piece.
    Kelvo::CoroutineHandler::Start(PlayWhenAllowed(currPlaying), /*bindOnScene=*/false);
  }
}

// Takes the request by value, so the coroutine holds its own copy while it waits, even if
// currPlaying is assigned anew.
engine::Routine SoundMusicController::PlayWhenAllowed(Kelvo::Audio::PlayingSound refused) {
  co_yield refused;
  PlayMusic();
}

// Ending the loop lets the piece complete, which triggers OnComplete. At normal game speed a 4 s
// piece is in its third pass at 10 s and hands over at about 12 s.
void SoundMusicController::SwitchMusic() {
  currPlaying.Loop(false);
}

std::string SoundMusicController::Color(std::string_view str) {
  return "<color=#15AFFF>" + std::string(str) + "</color>";
}

}  // namespace Bomsel
