// The window's sound on a busy machine: `bomsel --window` on a virtual display (xvfb-run when
// there is no display) plays a ten-second tone as the main menu's music, through SDL's disk
// audio driver, which writes what the device plays to a file; the file is searched for gaps of
// silence inside the tone. The floor is the same run on the machine as it is; beside it, the
// run while every processor is kept busy by a spinning thread of this program's (the goal: no
// gap over 5 ms). It takes half a minute; it is no test.
//
// Counters:
//   longest_gap_ms  the longest stretch of silence between the tone's first and last sound (a
//                   single sample, 0.02 ms, is the tone passing zero)
//   gaps_over_5ms   how many stretches of silence are longer than 5 ms
//   tone_seconds    from the tone's first sound to its last (10 when nothing was lost or added)
//   load            the machine's load average over the last minute, as the run ended
// BOMSEL_PROGRAM=/path/to/bomsel in the environment measures another build (with the resources
// beside it).
#include <benchmark/benchmark.h>
#include <sndfile.h>
#include <unistd.h>

#include <atomic>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "bench/support/child_process.h"

namespace {

namespace fs = std::filesystem;

constexpr int kRate = 44100;
constexpr double kToneSeconds = 10;
// Quieter than this on both sides is silence: the tone, played as music at 0.15 of full scale,
// passes zero by more than this from one sample to the next.
constexpr float kSilence = 1e-4f;
constexpr double kGoalMs = 5;

std::string Program() {
  const char* other = std::getenv("BOMSEL_PROGRAM");
  return other && *other ? other : BOMSEL_PROGRAM;
}

// A copy of the program's resources with a ten-second tone (440 Hz, half of full scale) as each
// of the menu's four pieces of music, so that whichever it draws plays the tone.
bool MakeResources(const fs::path& folder) {
  std::error_code ec;
  fs::path packaged = fs::path(Program()).parent_path() / "resources";
  if (!fs::exists(packaged, ec))
    packaged = BOMSEL_CONTENT_DIR;
  fs::copy(fs::canonical(packaged, ec), folder,
           fs::copy_options::recursive | fs::copy_options::copy_symlinks, ec);
  if (ec)
    return false;
  fs::create_directories(folder / "Sounds/NonLanguage", ec);
  std::vector<float> tone(static_cast<size_t>(kToneSeconds * kRate));
  for (size_t i = 0; i < tone.size(); ++i)
    tone[i] = static_cast<float>(0.5 * std::sin(2 * std::numbers::pi * 440 * i / kRate));
  for (const char* music : {"music1", "music2", "music3", "music4"}) {
    SF_INFO info{.samplerate = kRate, .channels = 1, .format = SF_FORMAT_WAV | SF_FORMAT_PCM_16};
    const fs::path file = folder / "Sounds/NonLanguage" / (std::string(music) + ".wav");
    SNDFILE* sound = sf_open(file.c_str(), SFM_WRITE, &info);
    if (!sound)
      return false;
    const auto frames = static_cast<sf_count_t>(tone.size());
    const bool written = sf_writef_float(sound, tone.data(), frames) == frames;
    if (sf_close(sound) != 0 || !written)
      return false;
  }
  return true;
}

// Plays 12 seconds in a window, what the sound device plays written to `capture`.
bool PlayInAWindow(const fs::path& folder, const fs::path& capture) {
  std::vector<std::string> args;
  if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY"))
    args = {"xvfb-run", "-a", "-s", "-screen 0 1920x1080x24"};
  args.insert(args.end(), {Program(), "--window", "--seconds", "12", "--seed", "1", "--resources",
                           (folder / "resources").string(), "--data", (folder / "data").string(),
                           "--log-level", "warning"});
  setenv("SDL_AUDIODRIVER", "disk", 1);
  setenv("SDL_DISKAUDIOFILE", capture.c_str(), 1);
  const bool played = bench::RunChild(std::move(args), folder / "bomsel.log").ok;
  unsetenv("SDL_AUDIODRIVER");
  unsetenv("SDL_DISKAUDIOFILE");
  return played;
}

struct Gaps {
  double longest_ms = 0;
  int over_goal = 0;
  double tone_seconds = 0;
};

// The gaps of silence in a capture of interleaved stereo floats, between its first sound and its
// last.
Gaps GapsIn(const fs::path& capture) {
  std::ifstream in(capture, std::ios::binary);
  std::vector<float> samples;
  for (float pair[2]; in.read(reinterpret_cast<char*>(pair), sizeof pair);)
    samples.insert(samples.end(), pair, pair + 2);
  const size_t frames = samples.size() / 2;
  auto quiet = [&](size_t i) {
    return std::fabs(samples[2 * i]) < kSilence && std::fabs(samples[2 * i + 1]) < kSilence;
  };
  size_t first = 0, last = frames;
  while (first < frames && quiet(first))
    ++first;
  while (last > first && quiet(last - 1))
    --last;
  Gaps gaps;
  gaps.tone_seconds = static_cast<double>(last - first) / kRate;
  size_t run = 0;
  for (size_t i = first; i < last; ++i) {
    run = quiet(i) ? run + 1 : 0;
    const double ms = 1000.0 * static_cast<double>(run) / kRate;
    gaps.longest_ms = std::max(gaps.longest_ms, ms);
    // Counted once, as the stretch passes the goal.
    if (ms > kGoalMs && 1000.0 * static_cast<double>(run - 1) / kRate <= kGoalMs)
      ++gaps.over_goal;
  }
  return gaps;
}

double LoadAverage() {
  std::ifstream in("/proc/loadavg");
  double load = 0;
  in >> load;
  return load;
}

// Keeps every processor busy while it lives.
class Spinners {
 public:
  Spinners() {
    const unsigned count = std::max(1u, std::thread::hardware_concurrency());
    for (unsigned i = 0; i < count; ++i) {
      threads_.emplace_back([this] {
        volatile double sink = 1;
        while (!stop_.load(std::memory_order_relaxed))
          sink = sink * 1.0000001 + 1e-9;
      });
    }
  }
  ~Spinners() {
    stop_ = true;
    for (std::thread& thread : threads_)
      thread.join();
  }

 private:
  std::atomic<bool> stop_{false};
  std::vector<std::thread> threads_;
};

void MeasureGaps(benchmark::State& state, bool busy) {
  const fs::path folder =
      fs::temp_directory_path() / ("bomsel_sound_gap_bench_" + std::to_string(getpid()));
  fs::remove_all(folder);
  fs::create_directories(folder);
  if (!MakeResources(folder / "resources")) {
    state.SkipWithError("cannot make the resources with the tone");
    return;
  }
  Gaps gaps;
  double load = 0;
  for (auto _ : state) {
    const fs::path capture = folder / "capture.raw";
    fs::remove_all(folder / "data");
    bool played = false;
    {
      std::optional<Spinners> spinners;
      if (busy)
        spinners.emplace();
      played = PlayInAWindow(folder, capture);
      load = LoadAverage();
    }
    if (!played) {
      state.SkipWithError(
          ("the window's run failed; see " + (folder / "bomsel.log").string()).c_str());
      return;
    }
    gaps = GapsIn(capture);
  }
  state.counters["longest_gap_ms"] = gaps.longest_ms;
  state.counters["gaps_over_5ms"] = gaps.over_goal;
  state.counters["tone_seconds"] = gaps.tone_seconds;
  state.counters["load"] = load;
  fs::remove_all(folder);
}

void BM_SoundGapsOnTheMachineAsItIs(benchmark::State& state) {
  MeasureGaps(state, false);
}
void BM_SoundGapsWithEveryProcessorBusy(benchmark::State& state) {
  MeasureGaps(state, true);
}

BENCHMARK(BM_SoundGapsOnTheMachineAsItIs)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(BM_SoundGapsWithEveryProcessorBusy)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace

BENCHMARK_MAIN();
