/*
 * Walks a RIFF file's chunks in order and turns the first data chunk into float samples.
 * ReadPlainWav drives it: ReadFormat checks the format chunk, then Decode calls Sample for each
 * value. The format chunk has to come before the data, and Decode and Sample do no checks of their
 * own but rely on those made before them.
 */
#include "engine/io/plain_wav.h"

#include <algorithm>
#include <bit>
#include <cstdint>

namespace engine {
namespace {

constexpr uint16_t kPcm = 1;
constexpr uint16_t kFloat = 3;
constexpr uint16_t kExtensible = 0xFFFE;
// What follows a sub-format's two-byte tag in the extensible header's GUID.
constexpr std::string_view kSubFormatTail(
    "\x00\x00\x00\x00\x10\x00\x80\x00\x00\xAA\x00\x38\x9B\x71", 14);
// As many channels as libsndfile opens.
constexpr int kMostChannels = 1024;

// Little-endian, built from the last byte down: 34 12 gives 0x1234. The caller must have checked
// that `count` bytes, at most 4, lie at `at`.
uint32_t Bytes(std::string_view s, size_t at, int count) {
  uint32_t value = 0;
  for (int i = count - 1; i >= 0; --i)
    value = value << 8 | static_cast<unsigned char>(s[at + static_cast<size_t>(i)]);
  return value;
}
uint16_t U16(std::string_view s, size_t at) {
  return static_cast<uint16_t>(Bytes(s, at, 2));
}
uint32_t U32(std::string_view s, size_t at) {
  return Bytes(s, at, 4);
}

struct Format {
  uint16_t tag = 0;
  int channels = 0;
  int frequency = 0;
  int block = 0;
  int bits = 0;
};

std::optional<Format> ReadFormat(std::string_view body) {
  if (body.size() < 16)
    return std::nullopt;
  // The rate is capped before the cast, so a huge one cannot turn negative.
  Format f{.tag = U16(body, 0),
           .channels = U16(body, 2),
           .frequency = static_cast<int>(std::min<uint32_t>(U32(body, 4), INT32_MAX)),
           .block = U16(body, 12),
           .bits = U16(body, 14)};
  if (f.tag == kExtensible) {
    // The valid bits at 18 must fill the whole sample: 24 valid bits held in 32 are refused.
    if (body.size() < 40 || U16(body, 18) != f.bits || body.substr(26, 14) != kSubFormatTail)
      return std::nullopt;
    f.tag = U16(body, 24);
  }
  const bool known =
      (f.tag == kPcm && (f.bits == 8 || f.bits == 16 || f.bits == 24 || f.bits == 32)) ||
      (f.tag == kFloat && (f.bits == 32 || f.bits == 64));
  // The block must hold the samples with no padding, 4 bytes for 16-bit stereo; Decode divides by
  // it and steps by sample width.
  if (!known || f.channels < 1 || f.channels > kMostChannels || f.frequency < 1 ||
      f.block != f.channels * (f.bits / 8))
    return std::nullopt;
  return f;
}

// One sample as libsndfile's normalised reading gives it: an integer is scaled by the power of
// two of its width, unsigned 8-bit about its middle; a float is kept, a double rounded to float.
float Sample(const Format& f, const char* at) {
  std::string_view s(at, static_cast<size_t>(f.bits / 8));
  if (f.tag == kFloat) {
    if (f.bits == 32)
      return std::bit_cast<float>(U32(s, 0));
    const uint64_t low = U32(s, 0), high = U32(s, 4);
    return static_cast<float>(std::bit_cast<double>(high << 32 | low));
  }
  switch (f.bits) {
    case 8:
      return static_cast<float>(static_cast<int>(static_cast<unsigned char>(at[0])) - 128) *
             0x1p-7f;
    case 16:
      return static_cast<float>(static_cast<int16_t>(U16(s, 0))) * 0x1p-15f;
    case 24:
      // The shift puts the 24-bit sign in bit 31, and the scale takes it back out: 0x400000
      // becomes 0x40000000, or 0.5.
      return static_cast<float>(static_cast<int32_t>(Bytes(s, 0, 3) << 8)) * 0x1p-31f;
    default:
      return static_cast<float>(static_cast<int32_t>(U32(s, 0))) * 0x1p-31f;
  }
}

ClipSamples Decode(const Format& f, std::string_view data, int most_seconds) {
  // Counted in 64 bits, as seconds times frequency can pass an int.
  const int64_t frames = std::min<int64_t>(static_cast<int64_t>(data.size()) / f.block,
                                           int64_t{most_seconds} * f.frequency);
  ClipSamples samples{.frequency = f.frequency, .channels = f.channels};
  samples.samples.resize(static_cast<size_t>(frames * f.channels));
  const size_t width = static_cast<size_t>(f.bits / 8);
  for (size_t i = 0; i < samples.samples.size(); ++i)
    samples.samples[i] = Sample(f, data.data() + i * width);
  return samples;
}

}  // namespace

std::optional<ClipSamples> ReadPlainWav(std::string_view file, int most_seconds) {
  // The length in bytes 4 to 7 is not read; the file's real size bounds the walk.
  if (file.size() < 12 || file.substr(0, 4) != "RIFF" || file.substr(8, 4) != "WAVE")
    return std::nullopt;
  std::optional<Format> format;
  size_t at = 12;
  // `at` never passes the file's end here, so the subtraction cannot wrap.
  while (file.size() - at >= 8) {
    const std::string_view id = file.substr(at, 4);
    const size_t length = U32(file, at + 4);
    const size_t body = at + 8;
    if (length > file.size() - body)
      return std::nullopt;
    if (id == "fmt ") {
      if (format)
        return std::nullopt;
      format = ReadFormat(file.substr(body, length));
      if (!format)
        return std::nullopt;
    } else if (id == "data") {
      // An empty data chunk may be a recording never closed, which libsndfile mends; a ragged
      // one ends in half a frame.
      if (!format || length == 0 || length % static_cast<size_t>(format->block) != 0)
        return std::nullopt;
      return Decode(*format, file.substr(body, length), most_seconds);
    }
    // Chunks start at even offsets: 5 bytes at 20 put the next chunk at 26. A missing pad byte
    // leaves `at` past the end.
    at = body + length + (length & 1);
    if (at > file.size())
      return std::nullopt;
  }
  return std::nullopt;
}

}  // namespace engine
