// Sequencer clip assets that carry a play request: a clip given directly (AudioPlayClip) or by
// name in the current language (AudioPlayName), whose voice lines in other languages are
// stretched toward the length they have in the standard language.
//
// A sequence holding these clips reads their lengths, capabilities and names; the sequencer does
// not start their sounds. Their track (AudioPlayTrack) sets the requests' group and options.
//
//   auto line = std::make_shared<Kelvo::Playables::AudioPlayName>();
//   line->clipName = "kd-101";
//   line->allow_stretching = true;
//   engine::Playable playable = line->CreatePlayable(graph, owner);
//   line->duration();  // the English line fitted to its Russian length, at most 15 % off
#pragma once

#include <memory>
#include <string>

#include "engine/animation/sequencer.h"
#include "engine/audio/audio_clip.h"
#include "framework/audio/audio_handler.h"
#include "framework/audio/playing_sound.h"

namespace Kelvo::Playables {

// What a clip's playable carries: the play request and the handle of its sound.
class AudioPlayBehaviour : public engine::PlayableBehaviour {
 public:
  AudioPlayBehaviour Clone() const { return *this; }

  Audio::AudioHandler stream;
  // Left empty: these clips start no sound.
  Audio::PlayingSound sound;
};

class AudioPlayAsset : public engine::PlayableAsset {
 public:
  using Clip = std::shared_ptr<engine::AudioClip>;

  // A request set, a playable carrying `audio` when the request has clips, else a null one.
  engine::Playable CreatePlayable(engine::PlayableGraph& graph, engine::GameObject* owner) override;
  // total_duration with clips, the default length without.
  double duration() const override;
  engine::ClipCaps clipCaps() const override;
  // The name the clip shows on its track.
  virtual std::string ToString() const = 0;

  // Seconds: samples over frequency.
  static double CalculateDuration(const engine::AudioClip& clip);
  static double CalculatePitch(const engine::AudioClip& clip, double required_duration);

  AudioPlayBehaviour audio;
  double total_duration = 0;

 protected:
  // Makes `clip` the request's one clip, or leaves the request without clips when null.
  void SetClip(const Clip& clip);
};

class AudioPlayClip : public AudioPlayAsset {
 public:
  engine::Playable CreatePlayable(engine::PlayableGraph& graph, engine::GameObject* owner) override;
  // "Clip: <name>", or "Audio Clip" without a clip.
  std::string ToString() const override;

  Clip clip;
};

class AudioPlayName : public AudioPlayAsset {
 public:
  // The clip by name in the current language (a missing one is logged there).
  static Clip GetClip(const std::string& clipName);

  engine::Playable CreatePlayable(engine::PlayableGraph& graph, engine::GameObject* owner) override;
  // Outside the standard language with a known standard length, sets the pitch that brings the
  // clip toward that length (within 0.85 to 1.15); in the standard language, records the clip's
  // length as the standard.
  void SetStretching(const engine::AudioClip& clip);
  // "Res: <clipName>", or "Audio In Resources" without a name.
  std::string ToString() const override;

  std::string clipName;
  // The clip's length in the standard language, in seconds.
  double standard_duration = 0;
  bool allow_stretching = false;
};

}  // namespace Kelvo::Playables

// The former names, kept for sequences authored with them.
namespace KelvoObsolete {

class AudioPlayClip : public Kelvo::Playables::AudioPlayClip {};
class AudioPlayName : public Kelvo::Playables::AudioPlayName {};

}  // namespace KelvoObsolete
