// The recording reader: packaged WAV and Ogg Vorbis files, an uncompressed WAV decoded by the
// engine itself and any other by libsndfile. A recording it accepts has channels, a frequency and
// whole frames, within the length limit; anything else is an error, never a crash.
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/io/sound_file.h"
#include "fuzz/fuzz_target.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // libsndfile reads files; each process writes its own.
  static const std::filesystem::path file =
      std::filesystem::temp_directory_path() / ("bomsel-sound-fuzz-" + std::to_string(getpid()));
  {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  }
  auto read = engine::ReadSoundFile(file);
  if (read) {
    FUZZ_CHECK(read->channels >= 1 && read->frequency >= 1);
    FUZZ_CHECK(read->samples.size() % static_cast<size_t>(read->channels) == 0);
    FUZZ_CHECK(read->frames() <= int64_t{engine::kMaxSoundFileSeconds} * read->frequency);
  } else {
    FUZZ_CHECK(read.error().code == engine::ErrorCode::Corrupt);
  }
  std::filesystem::remove(file);
  return 0;
}
