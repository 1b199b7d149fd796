/*
 * Tests ReadPlainWav against libsndfile and against WAV bytes built by hand. Sound files written
 * in several sample formats must decode to the same float bits that ReadWithLibsndfile gives,
 * while the hand-built ones pin down chunk skipping, the limit in seconds and the input that must
 * be declined. Le, Chunk, Pcm16 and Riff nest to build those bytes. The last tests go through
 * ReadSoundFile, to see that a declined file still yields libsndfile's samples and that a cut at
 * the length limit is logged.
 */
#include "engine/io/plain_wav.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/io/sound_file.h"
#include "engine/log.h"
#include "tests/support/files.h"
#include "tests/support/sound_files.h"
#include "tests/support/temporary_folder.h"

namespace engine::testing {
namespace {

std::string Bytes(const std::filesystem::path& file) {
  // Binary mode keeps the bytes as they are on disk; the iterators then copy them up to the end of
  // the file, zeros included.
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Full scale both ways, the smallest steps about zero and a sweep between, so a wrong scale,
// sign, byte order or rounding shows in some sample.
std::vector<float> Signal(int channels) {
  std::vector<float> samples = {-1.0f, 1.0f, 0.0f, 1e-6f, -1e-6f, 0.999f, -0.999f, 0.5f};
  // Each run of 211 values climbs from -1 to 1, and the small drift keeps the runs from repeating.
  // Later peaks pass full scale: i = 843 gives 1 + 0.0843.
  for (int i = 0; i < 997; ++i)
    samples.push_back(static_cast<float>(i % 211) / 105.0f - 1.0f + 1e-4f * static_cast<float>(i));
  // Drops a partial last frame: the 1005 samples stay 1005 for mono and become 1004 for stereo.
  samples.resize(samples.size() / static_cast<size_t>(channels) * static_cast<size_t>(channels));
  return samples;
}

// Compares memory rather than values, so 0.0 and -0.0 differ and equal NaN patterns match. The
// empty check comes first because data() of an empty vector may be null, which memcmp does not
// allow.
bool SameBits(const std::vector<float>& a, const std::vector<float>& b) {
  return a.size() == b.size() &&
         (a.empty() || std::memcmp(a.data(), b.data(), a.size() * sizeof(float)) == 0);
}

struct Kind {
  const char* label;
  SoundFileKind kind;
  int channels;
  friend void PrintTo(const Kind& c, std::ostream* out) { *out << c.label; }
};

class PlainWavKinds : public ::testing::TestWithParam<Kind> {};

TEST_P(PlainWavKinds, DecodeToLibsndfilesSamplesToTheBit) {
  const Kind& c = GetParam();
  TemporaryFolder folder("wav");
  const auto file = folder / "tone.wav";
  ASSERT_TRUE(WriteSoundFile(file, c.kind, 22050, c.channels, Signal(c.channels)));
  // libsndfile's reading is the reference, not Signal itself: the integer formats round the
  // samples, so the file no longer holds the exact input.
  const std::optional<ClipSamples> expected = ReadWithLibsndfile(file);
  ASSERT_TRUE(expected);

  const std::optional<ClipSamples> plain = ReadPlainWav(Bytes(file), kMaxSoundFileSeconds);
  ASSERT_TRUE(plain) << "declined a file it should decode";
  EXPECT_EQ(plain->frequency, 22050);
  EXPECT_EQ(plain->channels, c.channels);
  EXPECT_TRUE(SameBits(plain->samples, expected->samples));
}

// The label becomes part of the test's name, so it must be unique here and made of letters and
// digits.
INSTANTIATE_TEST_SUITE_P(
    SoundFile, PlainWavKinds,
    ::testing::Values(Kind{"Unsigned8Mono", SoundFileKind::WavUnsigned8, 1},
                      Kind{"Pcm16Mono", SoundFileKind::Wav16, 1},
                      Kind{"Pcm16Stereo", SoundFileKind::Wav16, 2},
                      Kind{"Pcm24Stereo", SoundFileKind::Wav24, 2},
                      Kind{"Pcm32Mono", SoundFileKind::Wav32, 1},
                      Kind{"FloatStereo", SoundFileKind::WavFloat, 2},
                      Kind{"DoubleMono", SoundFileKind::WavDouble, 1},
                      Kind{"Extensible16Stereo", SoundFileKind::WavExtensible16, 2},
                      Kind{"ExtensibleFloatMono", SoundFileKind::WavExtensibleFloat, 1}),
    [](const auto& info) { return std::string(info.param.label); });

// Writes the lowest `bytes` bytes of the value, least significant first: Le(0x4000, 2) gives 00
// 40.
std::string Le(uint32_t value, int bytes) {
  std::string s;
  for (int i = 0; i < bytes; ++i)
    s.push_back(static_cast<char>(value >> (8 * i) & 0xFF));
  return s;
}
// The size field counts the body without its pad byte. "odd" is stored with size 3 but takes 12
// bytes: 4 for the id, 4 for the size, 3 of body and one zero.
std::string Chunk(std::string_view id, std::string_view body) {
  std::string s = std::string(id) + Le(static_cast<uint32_t>(body.size()), 4) + std::string(body);
  if (body.size() % 2)
    s.push_back('\0');
  return s;
}
// A 16-bit PCM format chunk's body.
std::string Pcm16(int channels, int frequency) {
  // In order: format tag 1 (PCM), channels, frames a second, bytes a second, bytes a frame, bits a
  // sample; 16 bytes in all. Two channels at 4 Hz give 16 bytes a second and 4 a frame.
  return Le(1, 2) + Le(channels, 2) + Le(frequency, 4) + Le(frequency * channels * 2, 4) +
         Le(channels * 2, 2) + Le(16, 2);
}
// The size counts what follows it, so the four letters of "WAVE" are added to the chunks.
std::string Riff(const std::string& chunks) {
  return "RIFF" + Le(static_cast<uint32_t>(4 + chunks.size()), 4) + "WAVE" + chunks;
}

TEST(PlainWav, SkipsOtherChunksAndTheirPadByte) {
  // Three frames of 16-bit mono: 0x4000 is half of full scale, 0x8000 full scale down.
  const std::string wav = Riff(Chunk("fmt ", Pcm16(1, 8000)) + Chunk("LIST", "odd") +
                               Chunk("data", Le(0x4000, 2) + Le(0x8000, 2) + Le(0, 2)));
  const std::optional<ClipSamples> plain = ReadPlainWav(wav, kMaxSoundFileSeconds);
  ASSERT_TRUE(plain);
  EXPECT_EQ(plain->frequency, 8000);
  EXPECT_EQ(plain->samples, (std::vector<float>{0.5f, -1.0f, 0.0f}));
}

TEST(PlainWav, DecodesAtMostTheSecondsAsked) {
  const std::string wav = Riff(Chunk("fmt ", Pcm16(2, 4)) + Chunk("data", std::string(64, '\0')));
  const std::optional<ClipSamples> plain = ReadPlainWav(wav, 3);
  ASSERT_TRUE(plain);
  EXPECT_EQ(plain->frames(), 12);  // 16 frames in the file, 3 seconds at 4 Hz asked
}

TEST(PlainWav, LeavesToLibsndfileWhatItDoesNotKnowForSure) {
  const std::string data = Chunk("data", Le(0x4000, 2) + Le(0x4000, 2));
  const std::string fmt = Chunk("fmt ", Pcm16(1, 8000));
  // Just the tag changes; the numbers after it stay little-endian.
  std::string rifx = Riff(fmt + data);
  rifx.replace(0, 4, "RIFX");
  std::string adpcm_fmt = Pcm16(1, 8000);
  // The format tag is the first two bytes, so the other fields still describe 16-bit PCM.
  adpcm_fmt.replace(0, 2, Le(0x11, 2));
  std::string truncated = Riff(fmt + data);
  // The data chunk still claims 4 bytes, but 3 are left.
  truncated.pop_back();
  // A mono 16-bit frame is 2 bytes, so 3 bytes are a frame and a half. Chunk pads the body, so the
  // file itself is complete.
  std::string ragged = Riff(fmt + Chunk("data", std::string(3, '\0')));
  // The label is printed when a case fails. The short format chunk keeps 14 of its 16 bytes, which
  // drops the bits a sample.
  const struct {
    const char* label;
    std::string wav;
  } cases[] = {
      {"no WAV at all", "OggS and the rest of an Ogg file"},
      {"big-endian", rifx},
      {"a compressed format", Riff(Chunk("fmt ", adpcm_fmt) + data)},
      {"data before its format", Riff(data + fmt)},
      {"a data chunk past the file's end", truncated},
      {"half a frame at the end", ragged},
      {"an empty data chunk", Riff(fmt + Chunk("data", ""))},
      {"no data chunk", Riff(fmt)},
      {"a short format chunk", Riff(Chunk("fmt ", Pcm16(1, 8000).substr(0, 14)) + data)},
      {"two format chunks", Riff(fmt + fmt + data)},
      {"no channels", Riff(Chunk("fmt ", Pcm16(0, 8000)) + data)},
  };
  for (const auto& c : cases)
    EXPECT_FALSE(ReadPlainWav(c.wav, kMaxSoundFileSeconds)) << c.label;
}

// What the plain reader declines is libsndfile's to decode or refuse, as it always was.
TEST(SoundFile, AWavThePlainReaderDeclinesIsReadByLibsndfile) {
  TemporaryFolder folder("wav");
  const auto adpcm = folder / "adpcm.wav";
  ASSERT_TRUE(WriteSoundFile(adpcm, SoundFileKind::WavImaAdpcm, 22050, 1, Signal(1)));
  // Makes sure the read below really takes the libsndfile path.
  ASSERT_FALSE(ReadPlainWav(Bytes(adpcm), kMaxSoundFileSeconds));
  const auto read = ReadSoundFile(adpcm);
  ASSERT_TRUE(read) << read.error().message;
  EXPECT_TRUE(SameBits(read->samples, ReadWithLibsndfile(adpcm)->samples));

  // A 16-bit file cut inside its data chunk: libsndfile reads the frames that are there.
  const auto whole = folder / "whole.wav";
  ASSERT_TRUE(WriteSoundFile(whole, SoundFileKind::Wav16, 22050, 1, Signal(1)));
  std::string bytes = Bytes(whole);
  // The sizes in the header stay as they were, so they claim 100 bytes more than the file now
  // holds.
  bytes.resize(bytes.size() - 100);
  WriteFile(folder / "cut.wav", bytes);
  const auto cut = ReadSoundFile(folder / "cut.wav");
  ASSERT_TRUE(cut) << cut.error().message;
  EXPECT_TRUE(SameBits(cut->samples, ReadWithLibsndfile(folder / "cut.wav")->samples));
}

TEST(SoundFile, APlainWavOfTheLongestLengthSaysItIsCut) {
  TemporaryFolder folder("wav");
  // One frame a second, so the longest recording played is a small file.
  WriteFile(folder / "long.wav",
            Riff(Chunk("fmt ", Pcm16(1, 1)) +
                 Chunk("data", std::string(2 * (kMaxSoundFileSeconds + 5), '\0'))));
  WriteFile(folder / "short.wav",
            Riff(Chunk("fmt ", Pcm16(1, 1)) +
                 Chunk("data", std::string(2 * (kMaxSoundFileSeconds - 1), '\0'))));
  // Capturing starts before both reads, so the single entry counted at the end also shows that the
  // short file logged nothing.
  LogCapture log;
  const auto long_read = ReadSoundFile(folder / "long.wav");
  ASSERT_TRUE(long_read);
  EXPECT_EQ(long_read->frames(), kMaxSoundFileSeconds);
  const auto short_read = ReadSoundFile(folder / "short.wav");
  ASSERT_TRUE(short_read);
  EXPECT_EQ(short_read->frames(), kMaxSoundFileSeconds - 1);
  EXPECT_EQ(log.Count("Sound: " + (folder / "long.wav").string() + " is played for its first " +
                      std::to_string(kMaxSoundFileSeconds) + " seconds only"),
            1);
  EXPECT_EQ(log.Entries().size(), 1u);
}

}  // namespace
}  // namespace engine::testing
