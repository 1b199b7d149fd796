// The mixer: each frame, what the playing audio sources sound like over that frame, in one
// stereo buffer, handed to every open output (a test's recorder), and what that buffer is made
// of (engine/audio/mix_voice.h), handed to every output that mixes on a clock of its own (the
// sound device in a window, engine/audio/live_mix.h).
//
// The sources' positions are the truth: the frame's mix starts where each source stands at the
// start of the frame and moves through its clip as the source will move by the frame's game time
// (pitch, delay, loop and end alike), so what is heard never drifts from what the game believes
// plays. The mix lasts the frame's real time, at 44100 frames a second (a frame longer than one
// second mixes its first second). A source is heard at its volume times its mixer group's times
// the listener's, not at all while it, its group or the listener pause holds it silent; a
// one-shot at its volume scale besides. Clips without a recording (ClipSampleSource) are
// silence. Sums beyond full scale are clipped.
//
//   engine.audio().mixer().Open(recorder);            // hears every frame from now on
//   std::span<const float> frame = engine.audio().mixer().lastFrame();   // left, right, left, ...
//   engine.audio().mixer().HeardLevel("music1");      // how loud the clip was in that frame
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "engine/audio/clip_samples.h"
#include "engine/audio/mix_voice.h"

namespace engine {

class AudioClip;
class AudioSource;

// Where each frame's mix goes. Called on the main thread, in the frame's audio phase, with the
// frame's buffer first and then what it was made of.
class AudioOutput {
 public:
  virtual ~AudioOutput() = default;
  // The frame's mix: interleaved left and right samples from -1 to 1 at AudioMixer::kFrequency.
  virtual void Write(std::span<const float> /*samples*/) {}
  // Whether Write wants the frame's samples: an output that mixes for itself from the voices says
  // no, and a frame no one asks the samples of is not summed.
  virtual bool takesSamples() const { return true; }
  // What the frame's mix was made of; its voices stay valid only for the call.
  virtual void Follow(const MixFrame& /*frame*/) {}
};

// The listener's part in every source's loudness.
struct ListenerState {
  bool paused = false;
  float volume = 1;
};

class AudioMixer {
 public:
  static constexpr int kFrequency = 44100;
  static constexpr int kChannels = 2;

  AudioMixer();
  AudioMixer(const AudioMixer&) = delete;
  AudioMixer& operator=(const AudioMixer&) = delete;

  // Where recordings are found; null (the start) hears every clip as silence.
  void setSampleSource(ClipSampleSource* source) { samples_ = source; }
  // `output` hears every frame mixed from now on, after those opened before it; an output must be
  // closed before it goes.
  void Open(AudioOutput& output);
  void Close(AudioOutput& output);

  // Mixes one frame of `real_delta_us` from `sources` as they stand, moving through their clips
  // by `game_delta_us`, and hands it to the outputs. Call before the sources advance.
  void Mix(std::span<AudioSource* const> sources, ListenerState listener, int64_t game_delta_us,
           int64_t real_delta_us);
  // The last frame's mix, interleaved left and right; summed from the frame's voices when first
  // asked for (at once for an output that takes the samples).
  std::span<const float> lastFrame() const;
  // The loudest sample the clip named `clip_name` added to the last frame's mix (its recording
  // times its loudness, before the sums are clipped; the loudest of its voices when several play
  // it); nothing when none of it was in the mix (it did not play, or was silent or unrecorded).
  std::optional<float> HeardLevel(std::string_view clip_name) const;

 private:
  // Whose each of the last frame's voices was.
  struct VoiceOf {
    std::shared_ptr<const AudioClip> clip;
  };

  // Adds the voices of `source` (its clip, its one-shots) at `gain`, with game time passing
  // `pace` times as fast as the output's.
  void AddVoicesOf(const AudioSource& source, float gain, double pace);
  void AddVoice(const MixVoice& voice, std::shared_ptr<const AudioClip> clip);

  ClipSampleSource* samples_ = nullptr;
  std::vector<AudioOutput*> outputs_;
  // Sums the last frame's voices into mix_.
  void Sum() const;

  std::vector<MixVoice> voices_;      // the last frame's
  std::vector<VoiceOf> voice_clips_;  // beside voices_
  int64_t frames_ = 0;                // the last frame's output frames
  // The last frame's mix, summed when first asked for; a scripted run without a sound device
  // asks for it only to check what is heard, and most frames are never summed.
  mutable std::vector<float> mix_;
  mutable bool summed_ = true;
  mutable bool heard_ = false;  // some recording was added to the buffer since it was last cleared
  int64_t carry_ = 0;           // the output frame begun but not whole, in millionths of a frame
};

}  // namespace engine
