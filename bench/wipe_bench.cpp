// One wipe stroke of the sand-castle level: 60 brush stamps across the 150 x 60 mask, each read
// back and counted as the game does every painted frame, against the floor of the same work done
// by hand on plain buffers: each stamp's pixels set, the mask copied into a new buffer as the
// read-back makes one, and its painted pixels counted.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/engine.h"
#include "engine/io/render_texture.h"
#include "engine/io/texture.h"
#include "engine/objects/game_object.h"
#include "scenes/scene11/mask_camera.h"

namespace {

constexpr int kStamps = 60;

// The level's brush: a disc 80 texels across, a stamp of 16 mask pixels.
std::shared_ptr<engine::Texture2D> Disc() {
  auto brush = std::make_shared<engine::Texture2D>(80, 80);
  for (int y = 0; y < 80; ++y) {
    for (int x = 0; x < 80; ++x) {
      const float dx = static_cast<float>(x) - 39.5f;
      const float dy = static_cast<float>(y) - 39.5f;
      if (dx * dx + dy * dy <= 1600)
        brush->SetPixel(x, y, {255, 255, 255, 255});
    }
  }
  return brush;
}

struct Mask {
  Mask() {
    engine.scenes().Register("Bench", 0, nullptr);
    engine.Boot("Bench");
    mask = engine::GameObject::Create("MaskCamera")->AddComponent<Bomsel::MaskCamera>();
    mask->eraser_material = {Disc(), {engine::BlendMode::Alpha}};
  }
  engine::Engine engine;
  Bomsel::MaskCamera* mask = nullptr;
};

void BM_WipeStrokeWithReadBack(benchmark::State& state) {
  Mask game;
  float revealed = 0;
  for (auto _ : state) {
    for (int i = 0; i < kStamps; ++i) {
      const std::unique_ptr<engine::Texture2D> copy =
          game.mask->CutHole({2.5f * static_cast<float>(i), 30});
      revealed = game.mask->CleaningPercent(*copy);
    }
    benchmark::DoNotOptimize(revealed);
  }
  state.counters["revealed"] = revealed;
  state.SetItemsProcessed(state.iterations() * kStamps);
}
BENCHMARK(BM_WipeStrokeWithReadBack)->Unit(benchmark::kMicrosecond);

void BM_HandWrittenStampCopyAndCount(benchmark::State& state) {
  constexpr int kWidth = 150, kHeight = 60;
  std::vector<engine::Color32> mask(kWidth * kHeight);
  int painted = 0;
  for (auto _ : state) {
    for (int i = 0; i < kStamps; ++i) {
      // The brush's 16 mask pixels, 4 x 4 around the stamp's place.
      const int cx = static_cast<int>(2.5f * static_cast<float>(i));
      for (int y = 28; y < 32; ++y) {
        for (int x = cx - 2; x < cx + 2; ++x) {
          if (x >= 0 && x < kWidth)
            mask[static_cast<size_t>(y * kWidth + x)] = {255, 255, 255, 255};
        }
      }
      std::vector<engine::Color32> copy(mask.size());
      std::copy(mask.begin(), mask.end(), copy.begin());
      painted = 0;
      for (const engine::Color32& pixel : copy)
        painted += pixel.a != 0;
      benchmark::DoNotOptimize(painted);
    }
  }
  state.counters["revealed"] = static_cast<double>(painted) / (kWidth * kHeight);
  state.SetItemsProcessed(state.iterations() * kStamps);
}
BENCHMARK(BM_HandWrittenStampCopyAndCount)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
