#include <gtest/gtest.h>

#include <cmath>

#include "engine/audio/audio_clip.h"

namespace engine {
namespace {

TEST(AudioClipTest, LengthIsTheSampleCountAtTheFrequency) {
  struct Case {
    double length;
    int frequency;
    int64_t samples;
    double kept_length;
  };
  const Case cases[] = {
      {2.5, 44100, 110250, 2.5},
      {1.0 / 3, 48000, 16000, 1.0 / 3},  // to the nearest sample
      {0.00001, 44100, 0, 0},            // shorter than half a sample
      {-1, 44100, 0, 0},                 // a negative length is none
      {std::nan(""), 44100, 0, 0},       // so is a length that is no number
      {3, 0, 3, 3},                      // a frequency below 1 counts as 1
  };
  for (const Case& c : cases) {
    const AudioClip clip("kd-101", c.length, c.frequency, 0);
    EXPECT_EQ(clip.samples(), c.samples) << c.length;
    EXPECT_DOUBLE_EQ(clip.length(), c.kept_length) << c.length;
    EXPECT_GE(clip.frequency(), 1);
    EXPECT_EQ(clip.channels(), 1);
  }
}

}  // namespace
}  // namespace engine
