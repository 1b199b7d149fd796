/*
 * Encodes and decodes recordings through libsndfile, with floats on the caller's side whatever the
 * file stores. The writer and the Vorbis check take their format code from one switch, so the
 * check asks about the very format that would be written.
 */
#include "tests/support/sound_files.h"

#include <sndfile.h>

#include <vector>

namespace engine::testing {
namespace {

int FormatOf(SoundFileKind kind) {
  switch (kind) {
    case SoundFileKind::Wav16:
      return SF_FORMAT_WAV | SF_FORMAT_PCM_16;
    case SoundFileKind::WavUnsigned8:
      return SF_FORMAT_WAV | SF_FORMAT_PCM_U8;
    case SoundFileKind::Wav24:
      return SF_FORMAT_WAV | SF_FORMAT_PCM_24;
    case SoundFileKind::Wav32:
      return SF_FORMAT_WAV | SF_FORMAT_PCM_32;
    case SoundFileKind::WavFloat:
      return SF_FORMAT_WAV | SF_FORMAT_FLOAT;
    case SoundFileKind::WavDouble:
      return SF_FORMAT_WAV | SF_FORMAT_DOUBLE;
    case SoundFileKind::WavExtensible16:
      return SF_FORMAT_WAVEX | SF_FORMAT_PCM_16;
    case SoundFileKind::WavExtensibleFloat:
      return SF_FORMAT_WAVEX | SF_FORMAT_FLOAT;
    case SoundFileKind::WavImaAdpcm:
      return SF_FORMAT_WAV | SF_FORMAT_IMA_ADPCM;
    case SoundFileKind::OggVorbis:
      break;
  }
  return SF_FORMAT_OGG | SF_FORMAT_VORBIS;
}

}  // namespace

bool WriteSoundFile(const std::filesystem::path& file, SoundFileKind kind, int frequency,
                    int channels, std::span<const float> samples) {
  if (file.has_parent_path())
    std::filesystem::create_directories(file.parent_path());
  SF_INFO info{};
  info.samplerate = frequency;
  info.channels = channels;
  info.format = FormatOf(kind);
  SNDFILE* sound = sf_open(file.c_str(), SFM_WRITE, &info);
  if (!sound)
    return false;
  // libsndfile counts frames, one sample for each channel: 8 stereo samples make 4 frames, and a
  // ninth would be left out by the division.
  const sf_count_t frames = static_cast<sf_count_t>(samples.size()) / channels;
  const bool written = sf_writef_float(sound, samples.data(), frames) == frames;
  // Closing comes first in the expression, so the handle is released even after a short write.
  return sf_close(sound) == 0 && written;
}

bool CanWriteOggVorbis() {
  SF_INFO info{};
  info.samplerate = 44100;
  info.channels = 2;
  info.format = FormatOf(SoundFileKind::OggVorbis);
  return sf_format_check(&info) != 0;
}

std::optional<ClipSamples> ReadWithLibsndfile(const std::filesystem::path& file) {
  // Opening for reading needs the format field zero; sf_open then fills in the frequency and
  // channels used below.
  SF_INFO info{};
  SNDFILE* sound = sf_open(file.c_str(), SFM_READ, &info);
  if (!sound)
    return std::nullopt;
  ClipSamples samples{.frequency = info.samplerate, .channels = info.channels};
  std::vector<float> piece(static_cast<size_t>(4096 * info.channels));
  sf_count_t got = 0;
  // The last piece is usually short, so only what was read is copied: 100 stereo frames append 200
  // floats.
  while ((got = sf_readf_float(sound, piece.data(), 4096)) > 0)
    samples.samples.insert(samples.samples.end(), piece.begin(),
                           piece.begin() + got * info.channels);
  sf_close(sound);
  return samples;
}

}  // namespace engine::testing
