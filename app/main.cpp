// bomsel: boots the game headless, runs frames, and quits through the application's quit path.
//
// Without arguments it runs in real time at 60 frames a second until interrupted; --seconds and
// --script run in virtual time unless --realtime is given. The engine log goes to standard output
// with the virtual time of each line; a failed script expectation makes the exit status 1, and a
// command line, script or resources folder that cannot be used makes it 2.
#include <atomic>
#include <chrono>
#include <csignal>
#include <iostream>
#include <thread>

#include "app/game.h"
#include "app/options.h"
#include "app/resources_folder.h"
#include "app/script.h"

namespace {

std::atomic<bool> g_interrupted{false};

void OnSignal(int) {
  g_interrupted = true;
}

constexpr double kFrameSeconds = 1.0 / 60;

// Runs frames until `done` says so or an interrupt arrives, pacing them in real time when asked.
template <class Done>
void RunFrames(engine::Engine& engine, bool realtime, Done done) {
  using Clock = std::chrono::steady_clock;
  auto next = Clock::now();
  while (!done() && !engine.hasQuit()) {
    if (g_interrupted)
      engine.RequestQuit();
    engine.Tick(kFrameSeconds);
    if (realtime) {
      next += std::chrono::microseconds(engine::ToMicroseconds(kFrameSeconds));
      std::this_thread::sleep_until(next);
    }
  }
}

}  // namespace

int main(int argc, char** argv) {
  int exit_code = 0;
  std::optional<app::Options> options = app::ParseOptions(argc, argv, exit_code);
  if (!options)
    return exit_code;
  if (auto status = app::CheckResourcesFolder(options->resources_folder); !status) {
    std::cerr << status.error().message << '\n';
    return 2;
  }

  engine::ConsoleLogSink console(std::cout, options->log_level);
  engine::Log::AddSink(&console);
  std::signal(SIGINT, OnSignal);
  std::signal(SIGTERM, OnSignal);
  // Past a file-size limit a write then fails, and the store says it could not save, instead of
  // the signal ending the run without a word.
  std::signal(SIGXFSZ, SIG_IGN);
  for (const std::string& warning : options->warnings)
    engine::Log::Warning("bomsel: " + warning);

  std::optional<app::Script> script;
  if (options->script) {
    auto loaded = app::LoadScript(*options->script);
    if (!loaded) {
      std::cerr << loaded.error().message << '\n';
      return 2;
    }
    script = std::move(*loaded);
  }

  engine::EngineOptions engine_options;
  engine_options.platform = options->platform;
  engine_options.development = options->development;
  engine_options.resources_folder = options->resources_folder;
  engine_options.data_folder = options->data_folder;
  engine_options.cache_folder = options->cache_folder;
  std::error_code ec;
  std::filesystem::create_directories(engine_options.cache_folder, ec);
  if (!ec && !std::filesystem::is_directory(engine_options.cache_folder, ec))
    ec = std::make_error_code(std::errc::not_a_directory);
  if (ec) {
    engine::Log::Warning("bomsel: cannot create the cache folder " +
                         engine_options.cache_folder.string() + " (" + ec.message() +
                         "); nothing is cached");
    engine_options.cache_folder.clear();
  }

  // Expectations on the log see every line from the start, whatever the printed level.
  engine::LogCapture captured;
  int failures = 0;
  {
    app::Game game(engine_options);
    if (options->language)
      game.engine().device().system_language = *options->language;
    game.Boot();
    engine::Engine& engine = game.engine();
    if (script) {
      const app::ScriptOutcome outcome = app::RunScript(*script, engine, captured, kFrameSeconds);
      failures = outcome.failures;
    }
    if (options->seconds) {
      const int64_t end =
          engine.clock().unscaled_time_us() + engine::ToMicroseconds(*options->seconds);
      RunFrames(engine, options->realtime,
                [&] { return engine.clock().unscaled_time_us() >= end; });
    } else if (!script) {
      RunFrames(engine, /*realtime=*/true, [] { return false; });
    }
    game.Quit();
  }
  engine::Log::RemoveSink(&console);
  if (failures > 0) {
    std::cout << failures << " script expectation(s) failed\n";
    return 1;
  }
  return 0;
}
