// Decodes the kind of recording the game packages, an uncompressed little-endian WAV, without
// libsndfile: loading that library and the eight codec libraries it brings costs a run about a
// millisecond and a hundred page faults, more than the decoding of a short sound.
//
// A file whose chunks are whole, whose format is integer PCM (8, 16, 24 or 32 bits) or IEEE float
// (32 or 64 bits), plain or in the extensible header, is decoded to the samples libsndfile gives
// for it, to the bit. Anything else (a compressed WAV, a big-endian one, a data chunk running past
// the file's end, a header that does not add up) is nullopt, and the caller asks libsndfile, whose
// answer, a decoding or an error, stands as before.
//
//   if (auto samples = engine::ReadPlainWav(bytes, engine::kMaxSoundFileSeconds)) play(*samples);
#pragma once

#include <optional>
#include <string_view>

#include "engine/audio/clip_samples.h"

namespace engine {

// Decodes at most `most_seconds` of the recording in `file` (the file's bytes, whole).
std::optional<ClipSamples> ReadPlainWav(std::string_view file, int most_seconds);

}  // namespace engine
