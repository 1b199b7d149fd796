// Cost of grouped audio: one play request (from a clip, and from a voice line's name through the
// localisation), and one frame of the engine loop with N sounds playing in a group, each with its
// stop monitor waiting for the clip's end.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/engine.h"
#include "framework/audio/audio_controller.h"
#include "framework/localization/localization_manager.h"
#include "framework/localization/localization_resources.h"

namespace {

using Kelvo::AudioController;
using Kelvo::StreamGroup;
using Kelvo::Audio::AudioControllerBase;
using Kelvo::Audio::PlayingSound;

constexpr double kFrame = 1.0 / 60;

// The voice lines' clip list is read from the source tree.
engine::EngineOptions WithResources() {
  engine::EngineOptions options;
  options.resources_folder = BOMSEL_CONTENT_DIR;
  return options;
}

// One engine for the whole run: the audio groups are static and keep their pooled sources.
struct Booted {
  Booted() {
    engine.scenes().Register("Bench", 0, nullptr);
    engine.Boot("Bench");
    Kelvo::LocalizationManager::Initialize(
        std::make_unique<Kelvo::Localization::LocalizationResources>());
    engine.Tick(kFrame);
  }
  engine::Engine engine{WithResources()};
};

engine::Engine& Shared() {
  static Booted booted;
  return booted.engine;
}

// Times the request alone; the sound is stopped outside the timing, so the pool stays at one.
template <class Request>
void TimePlays(benchmark::State& state, Request request) {
  engine::Engine& engine = Shared();
  int64_t plays = 0;
  for (auto _ : state) {
    const auto begin = std::chrono::steady_clock::now();
    PlayingSound sound = request();
    const auto end = std::chrono::steady_clock::now();
    if (!sound.IsPlaying()) {
      state.SkipWithError("the request did not play");
      break;
    }
    sound.Stop();
    // Frames now and then drop the ended stop monitors, as a running game does.
    if (++plays % 64 == 0)
      engine.Tick(kFrame);
    state.SetIterationTime(std::chrono::duration<double>(end - begin).count());
  }
}

void BM_PlayRequestFromClip(benchmark::State& state) {
  const auto clip = std::make_shared<engine::AudioClip>("effect", 1e6);
  TimePlays(state, [&clip] { return AudioController::PlaySound(clip, StreamGroup::FX); });
}
BENCHMARK(BM_PlayRequestFromClip)->UseManualTime();

void BM_PlayRequestByName(benchmark::State& state) {
  TimePlays(state, [] { return AudioController::PlaySound("kd-101", StreamGroup::VOICE); });
}
BENCHMARK(BM_PlayRequestByName)->UseManualTime();

void BM_FrameWithPlayingSources(benchmark::State& state) {
  engine::Engine& engine = Shared();
  const auto clip = std::make_shared<engine::AudioClip>("long", 1e6);
  std::vector<PlayingSound> sounds;
  for (int64_t i = 0; i < state.range(0); ++i)
    sounds.push_back(AudioControllerBase::Play({clip}).Start());
  for (auto _ : state)
    engine.Tick(kFrame);
  for (PlayingSound& sound : sounds) {
    if (!sound.IsPlaying())
      state.SkipWithError("a sound ended during the run");
    sound.Stop();
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_FrameWithPlayingSources)->Arg(0)->Arg(32);

}  // namespace

BENCHMARK_MAIN();
