#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <numbers>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/engine.h"
#include "engine/io/resources.h"
#include "engine/io/sound_bank.h"
#include "engine/io/sound_file.h"
#include "engine/log.h"
#include "engine/objects/game_object.h"
#include "tests/support/files.h"
#include "tests/support/sound_files.h"
#include "tests/support/temporary_folder.h"

namespace engine::testing {
namespace {

// A tenth of a second of a 441 Hz tone at half of full scale, left and right apart by a quarter
// turn, so a swapped or dropped channel shows.
std::vector<float> Tone(int frequency, int channels) {
  std::vector<float> samples;
  for (int i = 0; i < frequency / 10; ++i) {
    const double turn = 2 * std::numbers::pi * 441 * i / frequency;
    samples.push_back(static_cast<float>(0.5 * std::sin(turn)));
    if (channels == 2)
      samples.push_back(static_cast<float>(0.5 * std::cos(turn)));
  }
  return samples;
}

struct Format {
  const char* label;
  SoundFileKind kind;
  const char* extension;
  int frequency;
  int channels;
  // How far a decoded sample may be from the one written.
  double tolerance;
  friend void PrintTo(const Format& c, std::ostream* out) { *out << c.label; }
};

class ReadsRecordings : public ::testing::TestWithParam<Format> {};

TEST_P(ReadsRecordings, DecodesWhatWasWritten) {
  const Format& c = GetParam();
  if (c.kind == SoundFileKind::OggVorbis && !CanWriteOggVorbis())
    GTEST_SKIP() << "this libsndfile writes no Ogg Vorbis";
  TemporaryFolder folder("sound");
  const auto file = folder / (std::string("tone") + c.extension);
  const std::vector<float> written = Tone(c.frequency, c.channels);
  ASSERT_TRUE(WriteSoundFile(file, c.kind, c.frequency, c.channels, written));
  auto read = ReadSoundFile(file);
  ASSERT_TRUE(read) << read.error().message;
  EXPECT_EQ(read->frequency, c.frequency);
  EXPECT_EQ(read->channels, c.channels);
  ASSERT_EQ(read->samples.size(), written.size());
  double worst = 0;
  for (size_t i = 0; i < written.size(); ++i)
    worst = std::max(worst, std::abs(static_cast<double>(read->samples[i]) - written[i]));
  EXPECT_LT(worst, c.tolerance);
}

INSTANTIATE_TEST_SUITE_P(
    SoundFile, ReadsRecordings,
    ::testing::Values(Format{"WavMono", SoundFileKind::Wav16, ".wav", 22050, 1, 1e-4},
                      Format{"WavStereo", SoundFileKind::Wav16, ".wav", 44100, 2, 1e-4},
                      // Vorbis keeps how it sounds, not each sample.
                      Format{"OggVorbisStereo", SoundFileKind::OggVorbis, ".ogg", 44100, 2, 0.05}),
    [](const auto& info) { return std::string(info.param.label); });

TEST(SoundFile, FilesThatHoldNoRecordingAreErrorsNamingTheFile) {
  TemporaryFolder folder("sound");
  WriteFile(folder / "noise.wav", "RIFF\x10\0\0\0WAVEfmt garbage that is no recording");
  WriteFile(folder / "empty.ogg", "");
  for (const char* name : {"noise.wav", "empty.ogg"}) {
    auto read = ReadSoundFile(folder / name);
    ASSERT_FALSE(read) << name;
    EXPECT_EQ(read.error().code, ErrorCode::Corrupt) << name;
    EXPECT_NE(read.error().message.find(name), std::string::npos) << read.error().message;
  }
  auto missing = ReadSoundFile(folder / "missing.wav");
  ASSERT_FALSE(missing);
  EXPECT_EQ(missing.error().code, ErrorCode::NotFound);
}

class SoundBankTest : public ::testing::Test {
 protected:
  static AudioClip Clip(const std::string& path) { return AudioClip("clip", 0.1, 44100, 1, path); }
  void Write(const std::string& file, SoundFileKind kind, float level) {
    ASSERT_TRUE(WriteSoundFile(folder_ / file, kind, 44100, 1, std::vector<float>(441, level)));
  }

  TemporaryFolder folder_{"bank"};
  SoundBank bank_{folder_.path()};
  LogCapture log_;
};

TEST_F(SoundBankTest, FindsTheWavThenTheOggAndDecodesEachOnce) {
  Write("Sounds/both.wav", SoundFileKind::Wav16, 0.25f);
  if (CanWriteOggVorbis()) {
    Write("Sounds/both.ogg", SoundFileKind::OggVorbis, 0.75f);
    Write("Sounds/vorbis.ogg", SoundFileKind::OggVorbis, 0.5f);
    const ClipSamples* vorbis = bank_.SamplesOf(Clip("Sounds/vorbis"));
    ASSERT_NE(vorbis, nullptr) << "an Ogg Vorbis file alone is found";
    EXPECT_NEAR(vorbis->samples[200], 0.5f, 0.05f);
  }
  const ClipSamples* both = bank_.SamplesOf(Clip("Sounds/both"));
  ASSERT_NE(both, nullptr);
  EXPECT_NEAR(both->samples[200], 0.25f, 1e-4) << "the WAV comes first";
  std::filesystem::remove(folder_ / "Sounds/both.wav");
  EXPECT_EQ(bank_.SamplesOf(Clip("Sounds/both")), both) << "decoded once, kept for the engine";
  // One line a recording decoded, saying what it is.
  const size_t decoded = CanWriteOggVorbis() ? 2 : 1;
  EXPECT_EQ(log_.Entries().size(), decoded);
  EXPECT_EQ(log_.Entries(LogLevel::Info).size(), decoded);
  EXPECT_EQ(log_.Count("Sound: decoded Sounds/both (both.wav, 44100 Hz, mono, 0.01 s)"), 1);
  if (CanWriteOggVorbis()) {
    EXPECT_EQ(log_.Count("Sound: decoded Sounds/vorbis (vorbis.ogg, 44100 Hz, mono, 0.01 s)"), 1);
  }
}

TEST_F(SoundBankTest, TheDecodedLineSaysTheFilesFrequencyChannelsAndLength) {
  ASSERT_TRUE(WriteSoundFile(folder_ / "Sounds/NonLanguage/music1.wav", SoundFileKind::Wav16, 22050,
                             2, std::vector<float>(2 * 22050 * 3 / 2, 0.25f)));
  ASSERT_NE(bank_.SamplesOf(Clip("Sounds/NonLanguage/music1")), nullptr);
  ASSERT_EQ(log_.Entries().size(), 1u);
  EXPECT_EQ(log_.Entries()[0].message,
            "Sound: decoded Sounds/NonLanguage/music1 (music1.wav, 22050 Hz, stereo, 1.50 s)");
}

TEST_F(SoundBankTest, ClipsWithoutAFileAreSilentAndUndecodableOnesSayItOnce) {
  WriteFile(folder_ / "Sounds/broken.wav", "not a recording at all");
  EXPECT_EQ(bank_.SamplesOf(Clip("Sounds/absent")), nullptr);
  EXPECT_EQ(bank_.SamplesOf(Clip("")), nullptr) << "a clip made in code has no path";
  EXPECT_TRUE(log_.Entries().empty()) << "a clip without a file is silence, as it always was";
  for (int i = 0; i < 3; ++i)
    EXPECT_EQ(bank_.SamplesOf(Clip("Sounds/broken")), nullptr);
  ASSERT_EQ(log_.Entries(LogLevel::Error).size(), 1u) << "one line, not one a play";
  EXPECT_NE(log_.Entries()[0].message.find("Sounds/broken.wav"), std::string::npos);
  EXPECT_NE(log_.Entries()[0].message.find("plays silent"), std::string::npos);
  EXPECT_EQ(SoundBank({}).SamplesOf(Clip("Sounds/absent")), nullptr) << "no resources folder";
}

// Where the bank looks for a clip's files, as a path joined from the folder and the clip's path
// would name them.
TEST_F(SoundBankTest, LooksWhereTheFolderAndTheClipsPathNameTheFile) {
  Write("Sounds/here.wav", SoundFileKind::Wav16, 0.25f);
  Write("Elsewhere/rooted.wav", SoundFileKind::Wav16, 0.5f);
  std::filesystem::create_directories(folder_ / "Sounds/folder.wav");
  struct Case {
    const char* label;
    std::filesystem::path folder;
    std::string clip;
    float level;  // 0: silent
  };
  const Case cases[] = {
      {"folder without a closing separator", folder_.path(), "Sounds/here", 0.25f},
      {"folder with one", folder_.path().string() + "/", "Sounds/here", 0.25f},
      {"clip path from the root", folder_ / "Sounds", (folder_ / "Elsewhere/rooted").string(),
       0.5f},
      {"a folder by the file's name", folder_.path(), "Sounds/folder", 0},
      {"a name too long for any file", folder_.path(), std::string(5000, 'a'), 0},
  };
  for (const Case& c : cases) {
    SoundBank bank(c.folder);
    const ClipSamples* samples = bank.SamplesOf(Clip(c.clip));
    if (c.level == 0) {
      EXPECT_EQ(samples, nullptr) << c.label;
    } else {
      ASSERT_NE(samples, nullptr) << c.label;
      EXPECT_NEAR(samples->samples[200], c.level, 1e-4) << c.label;
    }
  }
  EXPECT_TRUE(log_.Entries(LogLevel::Warning).empty());
  EXPECT_TRUE(log_.Entries(LogLevel::Error).empty());
}

// What the first look found stays the clip's answer, however many other clips are looked up after
// it: a recording kept, a missing one silent even once its file appears, a broken one said once.
TEST_F(SoundBankTest, TheFirstLookStaysTheAnswerAmongManyClips) {
  Write("Sounds/kept.wav", SoundFileKind::Wav16, 0.25f);
  WriteFile(folder_ / "Sounds/broken.wav", "not a recording at all");
  const ClipSamples* kept = bank_.SamplesOf(Clip("Sounds/kept"));
  ASSERT_NE(kept, nullptr);
  EXPECT_EQ(bank_.SamplesOf(Clip("Sounds/late")), nullptr);
  EXPECT_EQ(bank_.SamplesOf(Clip("Sounds/broken")), nullptr);
  for (int i = 0; i < 2000; ++i)
    EXPECT_EQ(bank_.SamplesOf(Clip("Sounds/MultiLanguage/English/absent-" + std::to_string(i))),
              nullptr);
  Write("Sounds/late.wav", SoundFileKind::Wav16, 0.5f);
  EXPECT_EQ(bank_.SamplesOf(Clip("Sounds/kept")), kept);
  EXPECT_EQ(bank_.SamplesOf(Clip("Sounds/late")), nullptr) << "looked for once, at its first play";
  EXPECT_EQ(bank_.SamplesOf(Clip("Sounds/broken")), nullptr);
  EXPECT_EQ(log_.Entries(LogLevel::Error).size(), 1u);
}

// The answers kept by clip: many clips sharing the kept slots, copies of them and clips of the
// same path made anew, asked in turn, get what a lookup by path gives.
TEST_F(SoundBankTest, AClipAskedAgainGetsWhatItsPathFinds) {
  std::vector<AudioClip> clips;
  for (int i = 0; i < 150; ++i) {
    const std::string path = "Sounds/tone-" + std::to_string(i % 50);
    if (i < 50 && i % 3 == 0)
      Write(path + ".wav", SoundFileKind::Wav16, 0.01f * static_cast<float>(i + 1));
    clips.push_back(Clip(path));    // the paths come three times, as three clips
    clips.push_back(clips.back());  // and a copy of each
  }
  // The recording of each path as the first look by path found it.
  std::vector<const ClipSamples*> by_path;
  for (int i = 0; i < 50; ++i)
    by_path.push_back(bank_.SamplesOf(Clip("Sounds/tone-" + std::to_string(i))));
  for (int round = 0; round < 3; ++round) {
    for (size_t i = 0; i < clips.size(); ++i) {
      const size_t at = (i * 7 + static_cast<size_t>(round)) % clips.size();
      ASSERT_EQ(bank_.SamplesOf(clips[at]), by_path[(at / 2) % 50]) << clips[at].path();
    }
  }
  EXPECT_NE(by_path[0], nullptr);
  EXPECT_EQ(by_path[1], nullptr);
}

// The game's own path: a clip of the clip list, its file packaged beside it, played by a source
// in an engine over that folder; the frame's mix holds the file's samples.
TEST(PackagedSound, APackagedRecordingIsHeardInTheMix) {
  TemporaryFolder folder("packaged");
  WriteFile(folder / "Sounds/clips.json",
            R"({"groups": [{"folder": "Sounds/Effects", "length": 0.5, "clips": ["tone"]}]})");
  const std::vector<float> tone = Tone(44100, 2);
  ASSERT_TRUE(
      WriteSoundFile(folder / "Sounds/Effects/tone.wav", SoundFileKind::Wav16, 44100, 2, tone));
  EngineOptions options;
  options.resources_folder = folder.path();
  Engine engine(options);
  engine.scenes().Register("Test", 0, nullptr);
  engine.Boot("Test");
  auto* source = GameObject::Create("Speaker")->AddComponent<AudioSource>();
  source->set_clip(engine.resources().LoadClip("Sounds/Effects/tone"));
  source->set_volume(0.5f);
  source->Play();
  engine.Tick(0.05);
  const std::span<const float> mix = engine.audio().mixer().lastFrame();
  ASSERT_EQ(mix.size(), size_t{2} * 2205);
  for (size_t i : {size_t{0}, size_t{1}, size_t{100}, size_t{1001}, size_t{4409}})
    EXPECT_NEAR(mix[i], 0.5 * tone[i], 1e-4) << "sample " << i << " at half volume";
  engine.Tick(0.05);
  EXPECT_NEAR(engine.audio().mixer().lastFrame()[10], 0.5 * tone[4410 + 10], 1e-4)
      << "the next frame goes on where this one ended";
}

}  // namespace
}  // namespace engine::testing
