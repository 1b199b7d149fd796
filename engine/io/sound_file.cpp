#include "engine/io/sound_file.h"

#include <sndfile.h>

#include <algorithm>
#include <memory>

#include "engine/log.h"

namespace engine {
namespace {

struct CloseFile {
  void operator()(SNDFILE* file) const { sf_close(file); }
};

Error Failure(ErrorCode code, const std::filesystem::path& file, const std::string& reason) {
  return {code, "Sound: cannot read " + file.string() + ": " + reason};
}

}  // namespace

Result<ClipSamples> ReadSoundFile(const std::filesystem::path& file) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(file, ec))
    return Failure(ErrorCode::NotFound, file, "no such file");
  SF_INFO info{};
  std::unique_ptr<SNDFILE, CloseFile> sound(sf_open(file.c_str(), SFM_READ, &info));
  if (!sound)
    return Failure(ErrorCode::Corrupt, file, sf_strerror(nullptr));
  if (info.channels < 1 || info.samplerate < 1)
    return Failure(ErrorCode::Corrupt, file, "it names no channels or no frequency");
  ClipSamples samples{.frequency = info.samplerate, .channels = info.channels};
  // Read in pieces until the file ends: the frame count in a header may be anything.
  const int64_t most = int64_t{kMaxSoundFileSeconds} * info.samplerate;
  constexpr sf_count_t kPiece = 16384;
  int64_t frames = 0;
  while (frames < most) {
    const sf_count_t want = std::min<sf_count_t>(kPiece, most - frames);
    samples.samples.resize(static_cast<size_t>((frames + want) * info.channels));
    const sf_count_t got =
        sf_readf_float(sound.get(), samples.samples.data() + frames * info.channels, want);
    if (got < 0 || sf_error(sound.get()) != SF_ERR_NO_ERROR)
      return Failure(ErrorCode::Corrupt, file, sf_strerror(sound.get()));
    frames += got;
    if (got < want)
      break;
  }
  samples.samples.resize(static_cast<size_t>(frames * info.channels));
  if (frames == most)
    Log::Warning("Sound: " + file.string() + " is played for its first " +
                 std::to_string(kMaxSoundFileSeconds) + " seconds only");
  samples.samples.shrink_to_fit();
  return samples;
}

}  // namespace engine
