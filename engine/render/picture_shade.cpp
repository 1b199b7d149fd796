#include "engine/render/picture_shade.h"

#include <cmath>
#include <cstdint>
#include <iterator>

namespace engine {
namespace {

// Twelve hues a twelfth of the circle apart, at three brightnesses: 36 shades.
constexpr int kHues = 12;
constexpr float kValues[] = {0.95f, 0.7f, 0.45f};
constexpr float kSaturation = 0.8f;
// How much of the shown colour is the shade, in 256ths: the box's own colour stays the larger
// part, so what a layout colours as a cherry still reads red.
constexpr int kShadeWeight = 102;

// FNV-1a: stable from run to run and machine to machine, unlike std::hash.
uint32_t HashOf(std::string_view text) {
  uint32_t hash = 2166136261u;
  for (const char c : text) {
    hash ^= static_cast<uint8_t>(c);
    hash *= 16777619u;
  }
  // The low bits of FNV-1a follow the last letters closely: mix them with the high ones.
  hash ^= hash >> 15;
  hash *= 0x2c1b3c6du;
  hash ^= hash >> 12;
  return hash;
}

uint8_t Byte(float value) {
  return static_cast<uint8_t>(std::lround(value * 255));
}

// A colour of hue `sixths` (0 to 6, around the circle), saturation and value 0 to 1.
Color32 FromHsv(float sixths, float saturation, float value) {
  const float c = value * saturation;
  const float x = c * (1 - std::abs(std::fmod(sixths, 2.0f) - 1));
  const float m = value - c;
  // Sixth by sixth of the circle, which of red, green and blue holds the most and which the next.
  constexpr int kMost[6] = {0, 1, 1, 2, 2, 0};
  constexpr int kNext[6] = {1, 0, 2, 1, 0, 2};
  const int sixth = static_cast<int>(sixths) % 6;
  float rgb[3] = {0, 0, 0};
  rgb[kMost[sixth]] = c;
  rgb[kNext[sixth]] = x;
  return {Byte(rgb[0] + m), Byte(rgb[1] + m), Byte(rgb[2] + m), 255};
}

uint8_t Mix(uint8_t own, uint8_t shade) {
  return static_cast<uint8_t>((own * (256 - kShadeWeight) + shade * kShadeWeight) >> 8);
}

}  // namespace

Color32 PictureShade(std::string_view picture_name) {
  const uint32_t hash = HashOf(picture_name);
  const int hue = static_cast<int>(hash % kHues);
  const float value = kValues[(hash / kHues) % std::size(kValues)];
  return FromHsv(static_cast<float>(hue) * 6 / kHues, kSaturation, value);
}

Color32 ShadedBox(Color32 color, std::string_view picture_name) {
  if (picture_name.empty())
    return color;
  const Color32 shade = PictureShade(picture_name);
  return {Mix(color.r, shade.r), Mix(color.g, shade.g), Mix(color.b, shade.b), color.a};
}

}  // namespace engine
