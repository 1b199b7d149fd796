// The sequencer track of the audio clip assets: it gives every play request on it the track's
// group, duplicate rule and mixer group, and the clip's clip-in time and time scale, and names
// itself after its group.
//
//   auto track = std::make_shared<Kelvo::Playables::AudioPlayTrack>();
//   track->group = AudioGroupSettings::VOICE;
//   track->clips.push_back({line});
//   track->OnEnable();  // track->name == "Play VOICE"; the line's request plays in VOICE
#pragma once

#include <memory>

#include "engine/animation/sequencer.h"
#include "engine/audio/audio_mixer_group.h"

namespace Kelvo::Playables {

class AudioPlayTrack : public engine::TrackAsset {
 public:
  // Refreshes the clips, then the name.
  void OnEnable() override;
  // Refreshes each clip in order; a failure is logged and leaves the later clips as they were.
  void RefreshTrack();
  // "Play " and the group's name.
  void RefreshName();
  void ResetName() { RefreshName(); }
  // Sets the request of an audio clip asset from the track and the clip, and names the clip.
  // Other assets are logged and skipped.
  void RefreshClip(engine::TimelineClip& clip);

  // The audio group position.
  int group = 0;
  bool allowDuplicate = true;
  std::shared_ptr<engine::AudioMixerGroup> mixerGroup;
};

}  // namespace Kelvo::Playables

// The former name, kept for sequences authored with it.
namespace KelvoObsolete {

class AudioPlayTrack : public Kelvo::Playables::AudioPlayTrack {};

}  // namespace KelvoObsolete
