// The engine instance: the frame loop, its clocks and every facility the game stands on.
//
// One engine exists at a time. Everything a run changes lives in the instance (audio listener
// and sources, event systems, the random source), so a new engine is new. It installs each
// facility for its life (engine/current.h), so the game reaches one through its own header and
// accessor (World::Current(), Preferences::Current(), Time::); only the composition root, tests
// and benchmarks include this header, and Engine::Get() reaches the engine itself. Tick(dt) runs
// one frame in this order:
//   1. time: both clocks advance (game time by dt times the time scale)
//   2. audio: the mixer mixes the frame's real time from where the playing sources stand, then
//      they advance by the frame's game time; nothing of the frame can start a sound before
//      this, so a sound's position is always the game time since it began
//   3. scene loads asked for during the last frame
//   4. input: keys and pointers injected since the last frame become this frame's state, the
//      event system routes the pointers to user-interface targets, then they reach 2D colliders
//      as mouse events (engine/physics/mouse_events.h)
//   5. network: finished requests deliver their answers; in virtual time the loop first waits
//      (in real time, at most each request's timeout) for the requests in flight, so a request
//      is answered in the frame after the one that sent it
//   6. Start of components enabled since the last frame
//   7. fixed-rate steps: per 0.02 s of accumulated game time, FixedUpdate and then the trigger
//      contacts (engine/time/fixed_step.h, engine/physics/collider.h)
//   8. Update
//   9. routine resumption: next-frame, seconds, real-time seconds, predicate and custom waits
//  10. timed calls: methods invoked by name whose game time has come (engine/objects/named_calls.h)
//  11. tweens: every playing tween steps (after the scripts, routines and timed calls that aim
//      them, before LateUpdate, so cameras see where they put things); then their callbacks run
//  12. animation: animators advance, fire their clips' events and take their transitions
//      (engine/animation/animator.h), so LateUpdate sees this frame's states
//  13. LateUpdate
//  14. Start of components enabled during this frame (copies made in Update among them), so
//      they have started when the end-of-frame waits resume
//  15. drawing: the immediate-mode drawers (engine/gui.h), then every open draw target draws the
//      frame (none headless, engine/draw_targets.h); the immediate-mode elements are forgotten
//  16. end-of-frame waits
//  17. deferred destruction
// FixedUpdate, Update and LateUpdate reach components in creation order, and only components
// whose type overrides the hook (decided once per type, in AddComponent<T>). A component enabled
// during a walk is called in it when it was created after the one being called; one disabled or
// destroyed before its turn is not. Routines due in one frame resume in the order they were
// started, whatever they wait for; one waiting on seconds costs nothing until its deadline.
// Tests and scripted runs drive virtual time, so every run is the same.
//
//   engine::Engine engine(options);
//   engine.Boot("InitScene");
//   for (int i = 0; i < 60; ++i) engine.Tick(1.0 / 60);
#pragma once

#include <atomic>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/animation/animator_controllers.h"
#include "engine/animation/animators.h"
#include "engine/animation/tween.h"
#include "engine/audio/audio_system.h"
#include "engine/current.h"
#include "engine/device.h"
#include "engine/draw_targets.h"
#include "engine/gui.h"
#include "engine/input.h"
#include "engine/io/preferences.h"
#include "engine/io/resources.h"
#include "engine/io/sound_bank.h"
#include "engine/math/random.h"
#include "engine/net/http.h"
#include "engine/objects/named_calls.h"
#include "engine/objects/scene.h"
#include "engine/objects/sorting_layers.h"
#include "engine/objects/world.h"
#include "engine/physics/mouse_events.h"
#include "engine/physics/physics_world.h"
#include "engine/platform.h"
#include "engine/quality.h"
#include "engine/time/fixed_step.h"
#include "engine/time/routine_scheduler.h"
#include "engine/time/time.h"
#include "engine/ui/event_system.h"

namespace engine {

struct EngineOptions {
  Platform platform = Platform::Desktop;
  // Where the preferences store and other persistent files live; empty keeps the store in memory.
  std::filesystem::path data_folder;
  std::filesystem::path cache_folder;
  // Packaged data resources (records as JSON files); the program finds them beside itself.
  std::filesystem::path resources_folder;
  std::string version = "1.0.0";
  std::string identifier = "com.kelvo.bomsel";
  // A development build: development-only log lines and checks run (Application::isDebugBuild).
  bool development = false;
  // The quality levels' names, lowest first; a run starts at the highest.
  std::vector<std::string> quality_levels = {"Low", "Medium", "High"};
  // Seeds the random source, so a run repeats its draws; without one it is seeded from the
  // device and the clock.
  std::optional<uint32_t> random_seed;
  // Runs in virtual time answer each request in the frame after it was sent, whatever the
  // network's own pace (engine/net/http.h); runs in real time keep the network's timing.
  net::NetworkTiming network_timing = net::NetworkTiming::AtNextFrame;
  // A CA certificate file (PEM) trusted by the HTTP client besides the system ones; empty for
  // none.
  std::filesystem::path trusted_certificate_file;
};

class Engine {
 public:
  explicit Engine(EngineOptions options = {});
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  // The running engine; there must be one.
  static Engine& Get();
  static bool Exists();

  // Loads the boot scene at once (the first scene of a run).
  void Boot(std::string_view first_scene);
  // Runs one frame of `delta_seconds` real time.
  void Tick(double delta_seconds);
  // Runs frames of `frame_seconds` until `seconds` of real time have passed.
  void RunFor(double seconds, double frame_seconds = 1.0 / 60);

  // The application's pause and focus notices (to every component, then the store is saved on
  // pause so a paused app that the phone kills loses nothing).
  void SetApplicationPaused(bool paused);
  void SetApplicationFocus(bool focused);
  bool applicationPaused() const { return paused_; }
  // Asks for the quit path at the end of the frame.
  void RequestQuit() { application_.quit_requested = true; }
  // From now on each frame first looks at `interrupted` (set by a signal handler, say) and, once
  // it is set, ends in the quit path, however the frames are run; null looks at nothing.
  void QuitWhenInterrupted(const std::atomic<bool>* interrupted) { interrupted_ = interrupted; }
  bool quitRequested() const { return application_.quit_requested; }
  // The quit path: every component hears OnApplicationQuit, the store is saved, objects end.
  // Called during a frame, it waits for that frame's end.
  void Quit();
  bool hasQuit() const { return application_.has_quit; }

  Clock& clock() { return clock_; }
  AudioSystem& audio() { return audio_; }
  RandomSource& random() { return random_; }
  EventSystemList& eventSystems() { return event_systems_; }
  World& world() { return world_; }
  SceneManager& scenes() { return scenes_; }
  RoutineScheduler& routines() { return routines_; }
  PhysicsWorld& physics() { return physics_; }
  NamedCalls& namedCalls() { return named_calls_; }
  Animators& animators() { return animators_; }
  AnimatorControllers& animatorControllers() { return animator_controllers_; }
  Input& input() { return input_; }
  DeviceState& device() { return device_; }
  net::HttpClient& http() { return http_; }
  Preferences& preferences() { return *preferences_; }
  Resources& resources() { return resources_; }
  TweenManager& tweens() { return tweens_; }
  QualityLevels& quality() { return quality_; }
  FixedSteps& fixedSteps() { return fixed_steps_; }
  SortingLayers& sortingLayers() { return sorting_layers_; }
  DrawTargets& drawTargets() { return draw_targets_; }
  Gui& gui() { return gui_; }
  const EngineOptions& options() const { return options_; }
  bool inFrame() const { return in_frame_; }

 private:
  EngineOptions options_;
  Clock clock_;
  // Before the world, so they outlive every object.
  AudioSystem audio_;
  RandomSource random_;
  EventSystemList event_systems_;
  RoutineScheduler routines_;
  PhysicsWorld physics_;
  NamedCalls named_calls_;  // before the world, which cancels calls as objects end
  World world_;
  SceneManager scenes_;
  Input input_;
  DeviceState device_;
  net::HttpClient http_;
  std::unique_ptr<Preferences> preferences_;
  Resources resources_;
  SoundBank sounds_;  // the recordings the mixer hears, decoded once each
  TweenManager tweens_;
  QualityLevels quality_;
  FixedSteps fixed_steps_;
  ApplicationState application_;
  MouseEvents mouse_events_;
  Animators animators_;
  AnimatorControllers animator_controllers_;
  SortingLayers sorting_layers_;
  DrawTargets draw_targets_;
  Gui gui_;
  bool paused_ = false;
  bool in_frame_ = false;
  const std::atomic<bool>* interrupted_ = nullptr;

  // Each facility is reached through its own accessor (World::Current() and the like) for the
  // engine's life. Declared last, so they are removed before the facilities end.
  Current<ApplicationState>::Scope application_installed_{application_};
  Current<Clock>::Scope clock_installed_{clock_};
  Current<AudioSystem>::Scope audio_installed_{audio_};
  Current<RandomSource>::Scope random_installed_{random_};
  Current<EventSystemList>::Scope event_systems_installed_{event_systems_};
  Current<RoutineScheduler>::Scope routines_installed_{routines_};
  Current<PhysicsWorld>::Scope physics_installed_{physics_};
  Current<NamedCalls>::Scope named_calls_installed_{named_calls_};
  Current<Animators>::Scope animators_installed_{animators_};
  Current<AnimatorControllers>::Scope animator_controllers_installed_{animator_controllers_};
  Current<World>::Scope world_installed_{world_};
  Current<SceneManager>::Scope scenes_installed_{scenes_};
  Current<Input>::Scope input_installed_{input_};
  Current<DeviceState>::Scope device_installed_{device_};
  Current<net::HttpClient>::Scope http_installed_{http_};
  Current<Preferences>::Scope preferences_installed_{*preferences_};
  Current<Resources>::Scope resources_installed_{resources_};
  Current<TweenManager>::Scope tweens_installed_{tweens_};
  Current<QualityLevels>::Scope quality_installed_{quality_};
  Current<FixedSteps>::Scope fixed_steps_installed_{fixed_steps_};
  Current<SortingLayers>::Scope sorting_layers_installed_{sorting_layers_};
  Current<Gui>::Scope gui_installed_{gui_};
};

}  // namespace engine
