/*
 * Copies the track's fields and each clip's timing into the play requests held by the clip assets.
 * Enabling the track runs the whole copy, clips first and the track's name last. Nothing here
 * watches the fields, so a later change reaches the requests only through another refresh.
 */
#include "framework/audio/audio_play_track.h"

#include <exception>

#include "engine/log.h"
#include "framework/audio/audio_play_asset.h"
#include "framework/services/utils.h"
#include "framework/settings/audio_group_settings.h"

namespace Kelvo::Playables {

void AudioPlayTrack::OnEnable() {
  RefreshTrack();
  ResetName();
}

void AudioPlayTrack::RefreshTrack() {
  try {
    for (engine::TimelineClip& clip : clips)
      RefreshClip(clip);
  } catch (const std::exception& e) {
    Utils::LogException(e, "Audio Track");
  }
}

void AudioPlayTrack::RefreshName() {
  name = "Play " + AudioGroupSettings::GetDefaultNameGroup(group);
}

void AudioPlayTrack::RefreshClip(engine::TimelineClip& clip) {
  if (!clip.asset)
    return;
  auto* asset = dynamic_cast<AudioPlayAsset*>(clip.asset.get());
  if (!asset) {
    engine::Log::Error("AudioPlayTrack: clip [" + clip.displayName +
                       "] is not an AudioPlayAsset; this track does not accept the sequencer's "
                       "own audio clip assets");
    return;
  }
  // A reference into the asset, so the asset's own request changes; two clips sharing one asset
  // leave it with the later clip's times.
  Audio::AudioHandler& request = asset->audio.stream;
  request.stream_group_id = group;
  request.duplicates_allowed = allowDuplicate;
  request.mixer_group = mixerGroup;
  request.start_time = static_cast<float>(clip.clipIn);
  request.pitch = static_cast<float>(clip.timeScale);
  clip.displayName = asset->ToString();
}

}  // namespace Kelvo::Playables
