/*
 * Builds the facilities of a run, wires them to one another and passes each frame's time through
 * them in one fixed order. The constructor publishes the engine through g_engine, which Get() and
 * Exists() read until the destructor clears it. Tick() and Quit() share the flags in application_
 * and in_frame_: a quit asked for during a frame is only noted, and Tick() carries it out once the
 * frame is over. After that, Tick() does nothing.
 */
#include "engine/engine.h"

#include <cassert>
#include <nlohmann/json.hpp>

#include "engine/io/animator_controller_reader.h"
#include "engine/log.h"

namespace engine {
namespace {
Engine* g_engine = nullptr;
}

Engine::Engine(EngineOptions options)
    : options_(std::move(options)),
      random_(options_.random_seed),
      routines_(clock_),
      named_calls_(clock_),
      world_(clock_, routines_),
      scenes_(world_),
      preferences_(options_.data_folder.empty() ? Preferences::InMemory()
                                                : Preferences::Open(options_.data_folder)),
      resources_(options_.resources_folder),
      sounds_(options_.resources_folder),
      tweens_(clock_),
      quality_(options_.quality_levels),
      application_{.platform = options_.platform,
                   .development = options_.development,
                   .data_folder = options_.data_folder,
                   .cache_folder = options_.cache_folder,
                   .version = options_.version,
                   .identifier = options_.identifier},
      animators_(clock_) {
  assert(!g_engine && "one engine at a time");
  g_engine = this;
  world_.set_named_calls(&named_calls_);
  // A computer's mouse plays what a phone's finger plays.
  input_.set_mouse_is_touch(options_.platform != Platform::Android);
  http_.set_timing(options_.network_timing);
  audio_.mixer().setSampleSource(&sounds_);
  http_.TrustCertificateFile(options_.trusted_certificate_file);
  animator_controllers_.set_source(
      [this](std::string_view name) { return LoadAnimatorController(resources_, name); });
  Log::SetTimeSource([this] { return ToSeconds(clock_.unscaled_time_us()); });
}

Engine::~Engine() {
  world_.Clear();
  // sounds_ is declared after audio_ and so ends first; without this the mixer would be left
  // pointing at a bank that is gone.
  audio_.mixer().setSampleSource(nullptr);
  routines_.Compact();
  // The time source captured this engine and would otherwise read its clock after it ended.
  Log::SetTimeSource(nullptr);
  g_engine = nullptr;
}

Engine& Engine::Get() {
  assert(g_engine && "no engine is running");
  return *g_engine;
}

bool Engine::Exists() {
  return g_engine != nullptr;
}

void Engine::Boot(std::string_view first_scene) {
  scenes_.LoadNow(first_scene);
}

void Engine::Tick(double delta_seconds) {
  if (application_.has_quit)
    return;
  if (interrupted_ && *interrupted_)
    application_.quit_requested = true;
  in_frame_ = true;
  clock_.Advance(ToMicroseconds(delta_seconds));
  audio_.Advance(clock_.delta_us(), clock_.unscaled_delta_us());
  scenes_.ProcessRequests();
  input_.BeginFrame();
  EventSystem::RouteInput();
  mouse_events_.Route(input_);
  http_.Poll();
  world_.RunDelayedDestroys();
  world_.RunStarts();
  fixed_steps_.Advance(clock_.delta_us(), world_, physics_);
  world_.RunUpdates();
  routines_.ResumeWaiting();
  named_calls_.RunDue();
  tweens_.Step();
  animators_.Step();
  world_.RunLateUpdates();
  world_.RunStarts();
  gui_.RunDrawers();
  draw_targets_.DrawAll();
  gui_.EndFrame();
  routines_.ResumeEndOfFrame();
  world_.FlushDestroyed();
  routines_.Compact();
  // Cleared before the check below, since Quit() would otherwise only note the request again.
  in_frame_ = false;
  if (application_.quit_requested)
    Quit();
}

void Engine::RunFor(double seconds, double frame_seconds) {
  const int64_t end = clock_.unscaled_time_us() + ToMicroseconds(seconds);
  // Whole frames only: 1 s in frames of 0.3 s runs four and ends at 1.2 s. A frame too short to
  // move the clock would leave a quit as the only way out.
  while (clock_.unscaled_time_us() < end && !application_.has_quit)
    Tick(frame_seconds);
}

void Engine::SetApplicationPaused(bool paused) {
  paused_ = paused;
  // Components hear the pause before the save, so preferences they write in answer are stored too.
  world_.BroadcastApplicationPause(paused);
  if (paused) {
    if (auto status = preferences_->Save(); !status) {
      Log::Error(status.error().message + " (saving on pause)");
    }
  }
}

void Engine::SetApplicationFocus(bool focused) {
  world_.BroadcastApplicationFocus(focused);
}

void Engine::Quit() {
  if (application_.has_quit)
    return;
  if (in_frame_) {
    application_.quit_requested = true;  // the frame is still walking the objects
    return;
  }
  // Set before the broadcast, so a component that calls Quit() in answer returns at once instead
  // of starting a second shutdown.
  application_.has_quit = true;
  world_.BroadcastApplicationQuit();
  if (auto status = preferences_->Save(); !status) {
    Log::Error(status.error().message + " (saving on quit)");
  }
  world_.Clear();
  routines_.Compact();
}

}  // namespace engine
