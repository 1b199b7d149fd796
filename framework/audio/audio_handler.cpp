/*
 * Collects the options of a play request and turns them into a running sound. Each setter looks at
 * sound_ to choose between changing the request and changing the sound already started from it.
 * Start checks the clips, the scene switch gate and the group in that order, then either joins a
 * matching sound that already plays or starts a stream. Both ways store the handle in sound_ and
 * empty the action list.
 */
#include "framework/audio/audio_handler.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/log.h"
#include "engine/time/time.h"
#include "framework/audio/audio_controller_base.h"
#include "framework/audio/audio_stream.h"
#include "framework/audio/audio_stream_container.h"
#include "framework/services/next_frame_call.h"

namespace Kelvo::Audio {

// True tells the setter to leave its field alone. Once the sound has ended this is false again,
// and the setters change the request for a later Start.
bool AudioHandler::RefusedAfterStart(const char* option) const {
  if (!sound_.IsPlaying())
    return false;
  engine::Log::Warning(std::string("AudioController: Can't be changed ") + option + " after start");
  return true;
}

AudioHandler& AudioHandler::Group(int index) {
  if (!RefusedAfterStart("Group"))
    stream_group_id = index;
  return *this;
}

AudioHandler& AudioHandler::Volume(float value) {
  if (sound_.IsPlaying()) {
    sound_.Volume(value);
  } else {
    volume = value < 0 ? 1 : value;
  }
  return *this;
}

AudioHandler& AudioHandler::Loop(bool value) {
  if (sound_.IsPlaying()) {
    sound_.Loop(value);
  } else {
    loop = value;
    // Kept in step with the loop flag, so a repeat count set earlier is overwritten by either
    // value.
    repeats = value ? -1 : 1;
  }
  return *this;
}

AudioHandler& AudioHandler::Pitch(float value) {
  if (sound_.IsPlaying()) {
    sound_.Pitch(value);
  } else {
    pitch = value;
  }
  return *this;
}

AudioHandler& AudioHandler::OnComplete(const Action& action) {
  if (sound_.IsPlaying()) {
    sound_.OnComplete(action);
  } else if (!action.empty()) {
    complete_action.push_back(action);
  }
  return *this;
}

AudioHandler& AudioHandler::IgnorePause(bool value) {
  if (!RefusedAfterStart("Ignore Pause"))
    ignore_pause = value;
  return *this;
}

AudioHandler& AudioHandler::Intervals(std::vector<float> value) {
  if (!RefusedAfterStart("Intervals"))
    intervals = std::move(value);
  return *this;
}

AudioHandler& AudioHandler::AddIntervals(const std::vector<float>& value) {
  if (value.empty() || RefusedAfterStart("Intervals"))
    return *this;
  if (intervals.empty()) {
    intervals = value;
    return *this;
  }
  // Only positions present in both lists are summed: {0, 0.5} plus {1, 1, 1} becomes {1, 1.5}.
  const size_t shared = std::min(intervals.size(), value.size());
  for (size_t i = 0; i < shared; ++i)
    intervals[i] += value[i];
  return *this;
}

AudioHandler& AudioHandler::AllowDuplicate(bool value) {
  if (!RefusedAfterStart("AllowDuplicate"))
    duplicates_allowed = value;
  return *this;
}

AudioHandler& AudioHandler::MixerGroup(std::shared_ptr<engine::AudioMixerGroup> value) {
  if (sound_.IsPlaying()) {
    sound_.MixerGroup(std::move(value));
  } else {
    mixer_group = std::move(value);
  }
  return *this;
}

PlayingSound AudioHandler::Start(engine::AudioSource* source) {
  // Tested before the gate, so a request without a clip completes even during a scene switch.
  if (audio_clips.empty() || (audio_clips.size() == 1 && !audio_clips.front())) {
    // A sound that was not found still comes to an end for its caller.
    for (const Action& action : complete_action)
      NextFrameCall::Add(action);
    return PlayingSound::Empty;
  }
  if (!AudioControllerBase::IsValidPlay())
    return PlayingSound::Empty;
  AudioStreamContainer* group = AudioControllerBase::GetGroup(stream_group_id);
  if (!group)
    return PlayingSound::Empty;

  const std::shared_ptr<engine::AudioClip>& first = audio_clips.front();
  // Only the first clip's name is compared. This comes before the solo stop below, which would
  // otherwise end the very sound to be joined.
  if (!duplicates_allowed && first) {
    PlayingSound playing = group->GetPlaying(first->name());
    if (playing.IsPlaying()) {
      for (const Action& action : complete_action)
        playing.OnComplete(action);
      playing.Loop(loop).Volume(volume).Pitch(pitch).MixerGroup(mixer_group);
      // A sequence also takes the repeat count, as the loop flag cannot express a finite number
      // such as 3.
      if (playing.IsSequence())
        playing.Loops(repeats);
      complete_action.clear();
      sound_ = playing;
      return sound_;
    }
  }

  // Solo silences the group before the new sound starts, so that the new one is not stopped with
  // the rest.
  if (group->Solo())
    group->StopSounds(0);
  std::shared_ptr<AudioStream> stream =
      source ? AudioStream::Create(source, group, true) : group->GetEmpty();
  // A single looping clip has repeats -1, which is not above 1, so it stays a plain play; the same
  // clip with a pause becomes a sequence.
  const bool sequence = audio_clips.size() > 1 || repeats > 1 || !intervals.empty();
  sound_ = stream->Play(*this, !sequence);
  // A second Start of this request must not hand over the same actions again.
  complete_action.clear();
  return sound_;
}

// With clips of 2 and 4 seconds, pauses {0, 0.5}, pitch 2 and a frame of 0.02, the sum is 0.1 +
// 1.02 + 2.52 = 3.64 seconds.
float AudioHandler::CalculateFullLength() const {
  float length = 0.1f;
  float carried = 0;
  const auto frame = static_cast<float>(engine::Time::deltaTime());
  for (size_t i = 0; i < audio_clips.size(); ++i) {
    if (i < intervals.size())
      carried += intervals[i];
    if (!audio_clips[i])
      continue;  // its pause carries over to the next clip
    length += carried + static_cast<float>(audio_clips[i]->length()) / std::abs(pitch) + frame;
    carried = 0;
  }
  // The carried pause is above zero here only when the last clips are null.
  return length + carried;
}

}  // namespace Kelvo::Audio
