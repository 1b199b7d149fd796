// Small recordings for tests, written with libsndfile into a test's folder: WAV of each sample
// width, IMA ADPCM WAV, or Ogg Vorbis where this machine's libsndfile can encode it; and what
// libsndfile itself decodes from a file, to hold the engine's own decoding against.
//
//   engine::testing::WriteSoundFile(folder / "Sounds/tone.wav", SoundFileKind::Wav16, 44100, 1,
//                                   samples);
#pragma once

#include <filesystem>
#include <optional>
#include <span>

#include "engine/audio/clip_samples.h"

namespace engine::testing {

enum class SoundFileKind {
  Wav16,
  WavUnsigned8,
  Wav24,
  Wav32,
  WavFloat,
  WavDouble,
  WavExtensible16,
  WavExtensibleFloat,
  WavImaAdpcm,
  OggVorbis
};

// Writes interleaved `samples` (-1 to 1), making the folder first; false when it cannot.
bool WriteSoundFile(const std::filesystem::path& file, SoundFileKind kind, int frequency,
                    int channels, std::span<const float> samples);
// Whether libsndfile here writes Ogg Vorbis.
bool CanWriteOggVorbis();
// The recording as libsndfile's normalised float reading gives it, or nullopt when it cannot.
std::optional<ClipSamples> ReadWithLibsndfile(const std::filesystem::path& file);

}  // namespace engine::testing
