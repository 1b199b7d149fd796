// The painter's row loops blend every pixel exactly as one pixel is blended on its own, whatever
// the row's length (the last few pixels of a row go one at a time) and at every weight.
#include "engine/render/blend_rows.h"

#include <gtest/gtest.h>

#include <vector>

namespace engine {
namespace {

// Opaque pixels of many colours, as painted frames hold them.
std::vector<uint32_t> Painted(int n, uint32_t seed) {
  std::vector<uint32_t> row(static_cast<size_t>(n));
  for (uint32_t& word : row) {
    seed = seed * 1664525u + 1013904223u;
    word = 0xFF000000u | (seed >> 8);
  }
  return row;
}

// Pixels of a picture: any opacity, the clear and the opaque ones among them.
std::vector<uint32_t> Picture(int n, uint32_t seed) {
  std::vector<uint32_t> row = Painted(n, seed);
  for (size_t i = 0; i < row.size(); ++i) {
    const uint32_t alpha = i % 5 == 0 ? 0 : i % 5 == 1 ? 255 : (row[i] * 7) >> 24;
    row[i] = (row[i] & 0xFFFFFF) | (alpha << 24);
  }
  return row;
}

constexpr int kLengths[] = {0, 1, 3, 4, 5, 8, 13, 64, 67};

TEST(BlendRows, AColourOverARowAtEveryWeight) {
  for (const uint32_t color : {0xFF000000u, 0xFFFFFFFFu, 0xFF8040C0u, 0x00123456u}) {
    for (uint32_t alpha = 0; alpha <= 256; ++alpha) {
      for (const int n : kLengths) {
        std::vector<uint32_t> row = Painted(n, alpha + static_cast<uint32_t>(n));
        std::vector<uint32_t> expected = row;
        for (uint32_t& word : expected)
          word = BlendPixel(color, word, alpha);
        BlendRowOf(row.data(), n, color, alpha);
        ASSERT_EQ(row, expected) << "colour " << color << ", alpha " << alpha << ", " << n;
      }
    }
  }
}

TEST(BlendRows, APictureRowAtItsOwnOpacityAndEveryFade) {
  for (uint32_t fade = 0; fade <= 256; ++fade) {
    for (const int n : kLengths) {
      const std::vector<uint32_t> source = Picture(n, fade * 31);
      std::vector<uint32_t> row = Painted(n, fade);
      std::vector<uint32_t> expected = row;
      for (size_t i = 0; i < expected.size(); ++i)
        expected[i] = BlendPixel(source[i], expected[i], Weight(((source[i] >> 24) * fade) >> 8));
      BlendRowFrom(row.data(), source.data(), n, fade);
      ASSERT_EQ(row, expected) << "fade " << fade << ", " << n;
    }
  }
}

TEST(BlendRows, ATextsCoverageAtEveryOpacity) {
  std::vector<uint8_t> coverage(256);
  for (size_t i = 0; i < coverage.size(); ++i)
    coverage[i] = static_cast<uint8_t>(i % 9 < 4 ? 0 : (i * 37) % 256);
  coverage[40] = 255;
  for (uint32_t opacity = 0; opacity <= 255; ++opacity) {
    for (const int n : {0, 3, 4, 7, 13, 256}) {
      std::vector<uint32_t> row = Painted(n, opacity);
      std::vector<uint32_t> expected = row;
      for (size_t i = 0; i < expected.size(); ++i) {
        if (coverage[i])
          expected[i] = BlendPixel(0xFFF0E010u, expected[i], Weight(coverage[i] * opacity / 255));
      }
      BlendRowCovered(row.data(), coverage.data(), n, 0xFFF0E010u, opacity);
      ASSERT_EQ(row, expected) << "opacity " << opacity << ", " << n;
    }
  }
}

}  // namespace
}  // namespace engine
