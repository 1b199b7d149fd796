// The mix as a sound device plays it, on the device's own thread: each frame the main thread
// hands over what the frame's mix is made of (its voices, engine/audio/mix_voice.h), and the
// device's thread mixes every buffer it plays itself, from the frames that cover it. Past the
// last frame it goes on mixing from that frame, as its voices would go on if the game kept pace,
// so a late frame never leaves the device without sound; of the frame's time, the device's mix
// takes only the copy of its voices.
//
// The game's clock decides what is heard. Frame after frame, each begins where the one before
// ends, `lead` output frames past what the device had taken when the first came, so what the
// device plays of a frame that came on time is that frame's own mix, sample for sample as the
// mixer made it; a frame's change (a sound begun, stopped, moved, louder) is heard from its
// frame's start, and a frame that comes late is heard from where the device has got to (what
// it brings in the meantime begins a little in). The frames and the device may drift apart: a
// frame after silence begins `lead` past the device again, inaudibly; while something sounds,
// only a frame more than a quarter of a second behind the device, or ahead of it, is moved there
// (what the device plays meanwhile goes on from where it was).
//
//   engine::LiveMix live(2048);          // frames begin 2048 output frames past the device
//   mixer.Open(live);                    // main thread: Follow each frame
//   live.Fill(device_buffer);            // the device's thread: interleaved left and right
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <span>
#include <vector>

#include "engine/audio/audio_mixer.h"
#include "engine/audio/mix_voice.h"

namespace engine {

class LiveMix : public AudioOutput {
 public:
  // How far, in output frames, a frame that comes on time begins past what the device has taken.
  explicit LiveMix(int64_t lead);
  LiveMix(const LiveMix&) = delete;
  LiveMix& operator=(const LiveMix&) = delete;

  // Mixes for itself from the frame's voices, past the frame's end too.
  bool takesSamples() const override { return false; }
  // The main thread, each frame.
  void Follow(const MixFrame& frame) override;
  // The device's thread: fills `out` (interleaved left and right) with what it plays next.
  void Fill(std::span<float> out);
  // The output frames the device has taken so far.
  int64_t taken() const;

  // A frame further than this behind the device, or ahead of it beyond its lead, is moved to
  // begin `lead` past the device.
  static constexpr int64_t kMostAdrift = AudioMixer::kFrequency / 4;

 private:
  struct Frame {
    int64_t start = 0;  // the output frame it begins at
    std::vector<MixVoice> voices;
  };
  // Frames kept: those the device has yet to play and the one it plays.
  static constexpr size_t kMostFrames = 64;

  Frame& At(size_t i) { return frames_[(first_ + i) % kMostFrames]; }
  // Whether a frame may begin at `start` unheard: the frames that would play between there and
  // where it would begin are all silent.
  bool SilentFrom(int64_t start);

  const int64_t lead_;
  std::vector<MixVoice> staging_;  // the main thread's copy of a frame's voices
  mutable std::mutex mutex_;       // guards what follows
  std::array<Frame, kMostFrames> frames_;
  size_t first_ = 0;
  size_t count_ = 0;
  int64_t next_start_ = 0;  // where the next frame begins, when it keeps pace
  int64_t taken_ = 0;
};

}  // namespace engine
