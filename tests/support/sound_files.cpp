#include "tests/support/sound_files.h"

#include <sndfile.h>

namespace engine::testing {
namespace {

int FormatOf(SoundFileKind kind) {
  return kind == SoundFileKind::Wav16 ? SF_FORMAT_WAV | SF_FORMAT_PCM_16
                                      : SF_FORMAT_OGG | SF_FORMAT_VORBIS;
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
  const sf_count_t frames = static_cast<sf_count_t>(samples.size()) / channels;
  const bool written = sf_writef_float(sound, samples.data(), frames) == frames;
  return sf_close(sound) == 0 && written;
}

bool CanWriteOggVorbis() {
  SF_INFO info{};
  info.samplerate = 44100;
  info.channels = 2;
  info.format = FormatOf(SoundFileKind::OggVorbis);
  return sf_format_check(&info) != 0;
}

}  // namespace engine::testing
