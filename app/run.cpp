#include "app/run.h"

#include <chrono>
#include <iostream>
#include <thread>

#include "app/game.h"
#include "app/script.h"
#include "app/script_stand_ins.h"
#include "content/scene_layouts.h"
#include "engine/render/screenshot.h"
#include "engine/render/sound_device.h"
#include "engine/render/window.h"
#include "framework/settings/server_hosts.h"

namespace app {
namespace {

constexpr double kFrameSeconds = 1.0 / 60;

// Runs frames until `done` says so or the game quits (an interrupt quits it), pacing them in
// real time when asked.
template <class Done>
void RunFrames(engine::Engine& engine, bool realtime, Done done) {
  using Clock = std::chrono::steady_clock;
  auto next = Clock::now();
  while (!done() && !engine.hasQuit()) {
    engine.Tick(kFrameSeconds);
    if (realtime) {
      next += std::chrono::microseconds(engine::ToMicroseconds(kFrameSeconds));
      std::this_thread::sleep_until(next);
    }
  }
}

}  // namespace

engine::EngineOptions EngineOptionsOf(const Options& options) {
  engine::EngineOptions engine_options;
  engine_options.platform = options.platform;
  engine_options.development = options.development;
  engine_options.resources_folder = options.resources_folder;
  engine_options.data_folder = options.data_folder;
  engine_options.cache_folder = options.cache_folder;
  engine_options.random_seed = options.seed;
  engine_options.trusted_certificate_file = options.trusted_certificate_file;
  // A run in virtual time hears each answer in the next frame, so it repeats exactly; a run at
  // a person's pace keeps the network's own.
  const bool real_time =
      options.realtime || options.window || (!options.seconds && !options.script);
  engine_options.network_timing = real_time ? engine::net::NetworkTiming::AsTheyArrive
                                            : engine::net::NetworkTiming::AtNextFrame;
  return engine_options;
}

int RunGame(const Options& options, const std::atomic<bool>& interrupted) {
  std::optional<Script> script;
  if (options.script) {
    auto loaded = LoadScript(*options.script);
    if (!loaded) {
      std::cerr << loaded.error().message << '\n';
      return 2;
    }
    script = std::move(*loaded);
  }
  engine::EngineOptions engine_options = EngineOptionsOf(options);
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
  bool script_interrupted = false;
  bool picture_written = true;
  {
    Game game(engine_options);
    engine::Engine& engine = game.engine();
    // Whatever runs the frames (a script, --seconds, the endless run), an interrupt quits through
    // the quit path at the next frame, so the preferences are saved.
    engine.QuitWhenInterrupted(&interrupted);
    if (options.language)
      engine.device().system_language = *options.language;
    // The build position asked for is opened as the game starts, in place of the menu and
    // without a scene switch; in the editor it is the scene open there, played from its start.
    std::string start_scene = content::kBootScene;
    if (options.scene) {
      start_scene = engine.scenes().NameOfBuildIndex(*options.scene);
      if (start_scene.empty()) {
        std::cerr << "no scene at build position " << *options.scene << '\n';
        return 2;
      }
    }
    for (const auto& [name, address] : options.hosts) {
      if (!Kelvo::ServerHosts::Has(name))
        engine::Log::Warning("bomsel: --host " + name +
                             ": the settings name no such host; it is "
                             "added for this run");
      Kelvo::ServerHosts::Override(name, address);
      engine::Log::Info("bomsel: host " + name + " is " + address + " for this run");
    }
    // Opened after the game, so they close before it ends.
    std::unique_ptr<engine::Window> window;
    if (options.window) {
      window = engine::Window::Open();
      if (!window)
        return 2;
      window->onClose = [&engine] { engine.RequestQuit(); };
      engine.drawTargets().Open(*window);
    }
    // In a window the mix is heard; without a sound device the run goes on silent.
    std::unique_ptr<engine::SoundDevice> sound;
    if (window)
      sound = engine::SoundDevice::Open(engine.audio().mixer());
    engine::FrameRecorder last_frame;
    if (options.screenshot)
      engine.drawTargets().Open(last_frame);

    // What the game reads at its start is on the phone before the first hook runs.
    SetStandIns(options.stand_ins, engine, captured);
    game.Boot(start_scene);
    if (script) {
      failures = RunScript(*script, engine, captured, kFrameSeconds).failures;
      // Says where the run stands, for whoever watches it from outside (a test that kills it).
      if (interrupted) {
        // Its remaining checks were never made, so the run cannot count as passed.
        script_interrupted = true;
        engine::Log::Error("bomsel: the script " + options.script->string() +
                           " was interrupted before its end");
      } else {
        engine::Log::Info("bomsel: the script " + options.script->string() +
                          " has played to its end");
      }
    }
    // A window shows each frame for its sixtieth of a second itself.
    const bool paced = options.realtime && !window;
    if (options.seconds) {
      const int64_t end =
          engine.clock().unscaled_time_us() + engine::ToMicroseconds(*options.seconds);
      RunFrames(engine, paced, [&] { return engine.clock().unscaled_time_us() >= end; });
    } else if (!script) {
      RunFrames(engine, /*realtime=*/!window, [] { return false; });
    }
    if (options.screenshot) {
      if (auto status = engine::SaveScreenshot(last_frame.lastFrame(), *options.screenshot);
          !status) {
        engine::Log::Error(status.error().message);
        picture_written = false;
      } else {
        engine::Log::Info("screenshot written to " + options.screenshot->string());
      }
    }
    game.Quit();
  }
  if (failures > 0)
    std::cout << failures << " script expectation(s) failed\n";
  return failures > 0 || script_interrupted || !picture_written ? 1 : 0;
}

}  // namespace app
