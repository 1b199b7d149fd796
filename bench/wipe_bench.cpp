// One wipe stroke of the sand-castle level: 60 brush stamps across the 150 x 60 mask, each read
// back and counted as the game does every painted frame, against the floor of clearing the same
// buffer with memset 60 times.
#include <benchmark/benchmark.h>

#include <cstring>
#include <memory>
#include <vector>

#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/io/render_texture.h"
#include "engine/io/texture.h"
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

void BM_MemsetOfTheSameBuffer(benchmark::State& state) {
  std::vector<engine::Color32> buffer(150 * 60);
  for (auto _ : state) {
    for (int i = 0; i < kStamps; ++i) {
      // Color32 is four plain bytes; the baseline fills them raw.
      std::memset(static_cast<void*>(buffer.data()), i, buffer.size() * sizeof(engine::Color32));
      benchmark::ClobberMemory();
    }
  }
  state.SetItemsProcessed(state.iterations() * kStamps);
}
BENCHMARK(BM_MemsetOfTheSameBuffer)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
