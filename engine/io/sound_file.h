// Reads a recording into samples the mixer plays: WAV, Ogg Vorbis and the other kinds libsndfile
// reads, decoded whole into floats from -1 to 1. An uncompressed WAV is decoded without loading
// libsndfile (engine/io/plain_wav.h), to the same samples.
//
// A file that is missing is ErrorCode::NotFound; one that cannot be decoded is Corrupt, its
// message naming the file and the reason. A recording of kMaxSoundFileSeconds or more keeps its
// first kMaxSoundFileSeconds (logged): the file is read to its end, not by the frame count its
// header claims.
//
//   auto recording = engine::ReadSoundFile(folder / "Sounds/NonLanguage/music1.ogg");
//   if (!recording) engine::Log::Error(recording.error().message);
#pragma once

#include <filesystem>

#include "engine/audio/clip_samples.h"
#include "engine/result.h"

namespace engine {

inline constexpr int kMaxSoundFileSeconds = 30 * 60;

Result<ClipSamples> ReadSoundFile(const std::filesystem::path& file);

}  // namespace engine
