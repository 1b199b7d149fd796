// Cost of grouped audio: one play request (from a clip, and from a voice line's name through the
// localisation), one frame of the engine loop with N sounds playing in a group, each with its
// stop monitor waiting for the clip's end, and the mixer's frame with N sources playing
// recordings against the same frame with none (clearing the frame's buffer).
#include <benchmark/benchmark.h>

#include <chrono>
#include <vector>

#include "bench/support/voiced_engine.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_source.h"
#include "engine/engine.h"
#include "engine/objects/game_object.h"
#include "engine/time/time.h"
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

// Every clip the same second of stereo.
class OneRecording : public engine::ClipSampleSource {
 public:
  OneRecording() : recording_{.frequency = 44100, .channels = 2} {
    for (int i = 0; i < 2 * 44100; ++i)
      recording_.samples.push_back(static_cast<float>(i % 200) / 400);
  }
  const engine::ClipSamples* SamplesOf(const engine::AudioClip&) override { return &recording_; }

 private:
  engine::ClipSamples recording_;
};

// One frame of a sixtieth of a second mixed from N looping sources, each at its own place in
// its clip, at a pitch that reads between the recording's samples.
void BM_MixFrame(benchmark::State& state) {
  Shared();
  OneRecording recording;
  engine::AudioMixer mixer;
  mixer.setSampleSource(&recording);
  const auto clip = std::make_shared<engine::AudioClip>("music", 1.0);
  std::vector<engine::GameObject*> objects;
  std::vector<engine::AudioSource*> sources;
  for (int64_t i = 0; i < state.range(0); ++i) {
    objects.push_back(engine::GameObject::Create("Speaker"));
    auto* source = objects.back()->AddComponent<engine::AudioSource>();
    source->set_clip(clip);
    source->loop = true;
    source->pitch = 1.1f;
    source->set_time(static_cast<double>(i) / 40);
    source->Play();
    sources.push_back(source);
  }
  const int64_t frame_us = engine::ToMicroseconds(kFrame);
  for (auto _ : state) {
    mixer.Mix(sources, {}, frame_us, frame_us);
    benchmark::DoNotOptimize(mixer.lastFrame().data());
  }
  for (engine::GameObject* object : objects)
    engine::DestroyImmediate(object);
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_MixFrame)->Arg(0)->Arg(1)->Arg(32);

}  // namespace

BENCHMARK_MAIN();
