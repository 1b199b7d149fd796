#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <numeric>
#include <thread>
#include <vector>

#include "engine/audio/sample_ring.h"

namespace engine {
namespace {

using ::testing::ElementsAre;

TEST(SampleRing, ReadsInOrderAcrossTheWrapAndPadsWithSilence) {
  SampleRing ring(4);
  const std::vector<float> first{1, 2, 3};
  EXPECT_EQ(ring.Write(first), 3u);
  std::vector<float> two(2);
  EXPECT_EQ(ring.Read(two), 2u);
  EXPECT_THAT(two, ElementsAre(1, 2));
  const std::vector<float> more{4, 5, 6, 7};
  EXPECT_EQ(ring.Write(more), 3u) << "what does not fit is dropped";
  std::vector<float> out(6, -1);
  EXPECT_EQ(ring.Read(out), 4u);
  EXPECT_THAT(out, ElementsAre(3, 4, 5, 6, 0, 0)) << "across the wrap, then silence";
  EXPECT_EQ(ring.size(), 0u);
}

// The sound device's thread reads while the main thread writes; every sample arrives once, in
// order. Under ThreadSanitizer this also shows the two never touch the ring unguarded.
TEST(SampleRing, AReaderOnAnotherThreadGetsEverySampleInOrder) {
  constexpr int kSamples = 5000;
  SampleRing ring(512);
  std::vector<float> heard;
  std::thread reader([&] {
    std::vector<float> piece(64);
    while (heard.size() < kSamples) {
      const size_t got = ring.Read(piece);
      heard.insert(heard.end(), piece.begin(), piece.begin() + static_cast<std::ptrdiff_t>(got));
    }
  });
  std::vector<float> all(kSamples);
  std::iota(all.begin(), all.end(), 1.0f);
  for (size_t sent = 0; sent < all.size();)
    sent += ring.Write(
        std::span<const float>(all).subspan(sent, std::min<size_t>(100, all.size() - sent)));
  reader.join();
  EXPECT_EQ(heard, all);
}

}  // namespace
}  // namespace engine
