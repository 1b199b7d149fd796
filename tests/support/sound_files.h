// Small recordings for tests, written with libsndfile into a test's folder: 16-bit PCM WAV, or
// Ogg Vorbis where this machine's libsndfile can encode it.
//
//   engine::testing::WriteSoundFile(folder / "Sounds/tone.wav", SoundFileKind::Wav16, 44100, 1,
//                                   samples);
#pragma once

#include <filesystem>
#include <span>

namespace engine::testing {

enum class SoundFileKind { Wav16, OggVorbis };

// Writes interleaved `samples` (-1 to 1), making the folder first; false when it cannot.
bool WriteSoundFile(const std::filesystem::path& file, SoundFileKind kind, int frequency,
                    int channels, std::span<const float> samples);
// Whether libsndfile here writes Ogg Vorbis.
bool CanWriteOggVorbis();

}  // namespace engine::testing
