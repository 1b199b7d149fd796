// One clip sounding in a mix, as a record of its own: its recording, where it stands at the start
// of a frame and how far it moves an output frame, so that a mix can be made of it anywhere from
// that start on, on any thread, without the source or the clip it came from.
//
// The mixer makes the frame's voices from the playing sources (engine/audio/audio_mixer.h) and
// mixes the frame from them; the sound device (engine/audio/live_mix.h) mixes what it plays from
// the same voices, past the frame's end too, as they would go on.
//
//   MixVoice voice{.recording = &tone, .clip_samples = 44100, .clip_frequency = 44100,
//                  .position = 0, .step = 1, .first = 0, .forward = true, .loop = false,
//                  .gain = 0.5f};
//   AddVoice(voice, 735, mix);   // mix's first output frame is the frame's 735th
#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "engine/audio/clip_samples.h"

namespace engine {

struct MixVoice {
  // Stays valid while the engine's recordings do (the sound bank keeps each for its life).
  const ClipSamples* recording = nullptr;
  int64_t clip_samples = 0;  // the clip's length, in its own samples
  int clip_frequency = 1;
  double position = 0;  // where the clip stands at the frame's start, in its samples
  double step = 0;      // the clip's samples an output frame moves
  int64_t first = 0;    // output frames before the clip begins (a delayed play's wait)
  bool forward = true;  // false: backwards, towards the clip's start
  bool loop = false;
  float gain = 0;
};

// What a frame's mix is made of: its voices, over `frames` output frames from the frame's start.
struct MixFrame {
  std::span<const MixVoice> voices;
  int64_t frames = 0;
};

// Adds `voice` to the interleaved stereo `mix`, whose first output frame is output frame `from`
// (0 or later) of the voice's frame, until the clip runs out as the source's own advance sees it
// (past its end, or back to its start when backwards), wrapping a looping clip; whether it added
// any sample. The recording is read at the clip's time, between its frames by a straight line; a
// recording shorter than its clip is silence after its end.
bool AddVoice(const MixVoice& voice, int64_t from, std::span<float> mix);

// The loudest sample `voice` adds over the first `frames` output frames of its frame, on either
// side (its gain times the recording's largest value there); nothing when it adds none.
std::optional<float> PeakOf(const MixVoice& voice, int64_t frames);

}  // namespace engine
