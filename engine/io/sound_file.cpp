#include "engine/io/sound_file.h"

#include <sndfile.h>

#include <algorithm>
#include <fstream>
#include <memory>

#include "engine/io/plain_wav.h"
#include "engine/log.h"
#include "engine/shared_library.h"

namespace engine {
namespace {

// libsndfile's functions the reader calls, without "sf_", loaded with the first recording read:
// most runs decode none.
#define BOMSEL_SNDFILE_FUNCTIONS(X) X(open) X(close) X(readf_float) X(error) X(strerror)

struct Sndfile {
#define BOMSEL_SNDFILE_POINTER(name) decltype(&::sf_##name) name = nullptr;
  BOMSEL_SNDFILE_FUNCTIONS(BOMSEL_SNDFILE_POINTER)
#undef BOMSEL_SNDFILE_POINTER
};

const Result<Sndfile>& LoadSndfile() {
  // Never destroyed (engine/shared_library.h).
  static const Result<Sndfile>& loaded = *new Result<Sndfile>(
      SharedLibrary::LoadTable<Sndfile>("libsndfile.so.1", [](SharedLibrary& library, Sndfile& sf) {
#define BOMSEL_FIND(name) library.Find(sf.name, "sf_" #name);
        BOMSEL_SNDFILE_FUNCTIONS(BOMSEL_FIND)
#undef BOMSEL_FIND
      }));
  return loaded;
}

Error Failure(ErrorCode code, const std::filesystem::path& file, const std::string& reason) {
  return {code, "Sound: cannot read " + file.string() + ": " + reason};
}

// The file's bytes when it begins as a WAV does; otherwise nothing is read.
std::optional<std::string> WavBytes(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  char head[12];
  if (!in.read(head, sizeof head) || std::string_view(head, 4) != "RIFF" ||
      std::string_view(head + 8, 4) != "WAVE")
    return std::nullopt;
  std::string bytes(head, sizeof head);
  bytes.append(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return bytes;
}

// Says when the recording was cut at the longest length played, and gives back the room the
// decoding took beyond the samples.
ClipSamples Finished(ClipSamples samples, const std::filesystem::path& file) {
  if (samples.frames() == int64_t{kMaxSoundFileSeconds} * samples.frequency)
    Log::Warning("Sound: " + file.string() + " is played for its first " +
                 std::to_string(kMaxSoundFileSeconds) + " seconds only");
  samples.samples.shrink_to_fit();
  return samples;
}

Result<ClipSamples> ReadWithSndfile(const std::filesystem::path& file) {
  const Result<Sndfile>& loaded = LoadSndfile();
  if (!loaded)
    return Failure(ErrorCode::IoError, file, loaded.error().message);
  const Sndfile& sf = *loaded;
  SF_INFO info{};
  auto close = [&sf](SNDFILE* sound) { sf.close(sound); };
  std::unique_ptr<SNDFILE, decltype(close)> sound(sf.open(file.c_str(), SFM_READ, &info), close);
  if (!sound)
    return Failure(ErrorCode::Corrupt, file, sf.strerror(nullptr));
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
        sf.readf_float(sound.get(), samples.samples.data() + frames * info.channels, want);
    if (got < 0 || sf.error(sound.get()) != SF_ERR_NO_ERROR)
      return Failure(ErrorCode::Corrupt, file, sf.strerror(sound.get()));
    frames += got;
    if (got < want)
      break;
  }
  samples.samples.resize(static_cast<size_t>(frames * info.channels));
  return samples;
}

}  // namespace

Result<ClipSamples> ReadSoundFile(const std::filesystem::path& file) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(file, ec))
    return Failure(ErrorCode::NotFound, file, "no such file");
  // The packaged kind is decoded here; libsndfile is loaded for any other.
  if (const std::optional<std::string> bytes = WavBytes(file))
    if (std::optional<ClipSamples> plain = ReadPlainWav(*bytes, kMaxSoundFileSeconds))
      return Finished(std::move(*plain), file);
  Result<ClipSamples> read = ReadWithSndfile(file);
  if (!read)
    return read;
  return Finished(std::move(*read), file);
}

}  // namespace engine
