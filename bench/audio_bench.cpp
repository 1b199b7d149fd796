// Cost of grouped audio: one play request (from a clip, and from a voice line's name through the
// localisation), and one frame of the engine loop with N sounds playing in a group, each with its
// stop monitor waiting for the clip's end.
#include <benchmark/benchmark.h>

#include <chrono>
#include <vector>

#include "bench/support/voiced_engine.h"
#include "engine/audio/audio_clip.h"
#include "engine/engine.h"
#include "framework/audio/audio_controller.h"

namespace {

using Kelvo::AudioController;
using Kelvo::StreamGroup;
using Kelvo::Audio::AudioControllerBase;
using Kelvo::Audio::PlayingSound;

constexpr double kFrame = 1.0 / 60;

// One engine for the whole run: the audio groups are static and keep their pooled sources.
engine::Engine& Shared() {
  static bench::VoicedEngine booted;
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
