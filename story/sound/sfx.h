// Sound effects of the story scenes by clip name: one-shots, and named loops of which at most
// one runs per name. Both play on sound tracks and only while effects are on
// (StaticParams::isSound); every track raises OnSFXStarted when it begins and OnSFXFinished when
// it ends.
//
// A loop lives until StopLoop, until its track dies (with its scene: the entry goes too), or
// until an SFX component of the scene is disabled, which stops every listed loop.
//
//   SFX::Play("Кнопка нажималка", 1);
//   SFX::PlayLoop("тележка едет", 0.6f);   // a second PlayLoop of that name does nothing
//   SFX::StopLoop("тележка едет");
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/objects/component.h"
#include "engine/objects/game_static.h"
#include "engine/objects/object.h"
#include "framework/services/safe_event.h"
#include "story/sound/sound_track.h"

namespace Bomsel {

class SFX : public engine::Component {
 public:
  using SFXPlay = void(SoundTrack& track);

  // A running named loop.
  struct TalkParams {
    std::string targetName;
    engine::Handle<SoundTrack> track;
  };

  static void Play(std::string_view _clipName, float _volume);
  static void PlayLoop(std::string_view _clipName, float _volume);
  static void StopLoop(std::string_view _clipName);

  static inline engine::GameStatic<Kelvo::SafeEvent<SFXPlay>> OnSFXStarted{"SFX"};
  static inline engine::GameStatic<Kelvo::SafeEvent<SFXPlay>> OnSFXFinished{"SFX"};
  // One entry per running named loop, in start order.
  static inline engine::GameStatic<std::vector<TalkParams>> list_loops;

 protected:
  void OnDisable() override;

 private:
  // Raises OnSFXFinished when a track ends.
  static void OnTrackDestroyed(SoundTrack& track, bool at_end, float offset,
                               const SoundTrack::Clip& clip);
  // Takes a loop whose track ended off the list.
  static void OnLoopDestroyed(SoundTrack& track, bool at_end, float offset,
                              const SoundTrack::Clip& clip);
  // Stops the loop's track when it still lives (its destroy handler takes the entry off).
  static void StopEntry(const TalkParams& entry);
};

}  // namespace Bomsel
