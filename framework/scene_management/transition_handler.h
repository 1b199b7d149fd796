// One scene switch in progress, from the fade to dark to the start of the fade back in.
//
// TransitionHandlerMain performs every switch: fade out through the fade service, raise the
// screen-obscured event, walk the scene offers, wait while an offer holds the switch for an
// advertisement, run pending loadable work, load the target, wait until it is active and fade in.
// TransitionViaEmpty (unload into an empty scene first) and SimulationTransitionHandler (fade out
// and in without a scene change) are the two alternatives. The first step always runs from the
// next-frame queue; the later steps are routines on the persistent runner, so a switch survives
// the unloading of the scene that asked for it and completes while the game is paused.
#pragma once

#include <memory>
#include <string>

#include "engine/callback.h"
#include "engine/math/math.h"
#include "engine/objects/scene.h"
#include "engine/time/routine.h"
#include "framework/scene_management/transition_method.h"

namespace Kelvo::SceneManagement {

class TransitionHandler : public std::enable_shared_from_this<TransitionHandler> {
 public:
  virtual ~TransitionHandler() = default;

  float fade_out_duration;
  float fade_in_duration;
  bool visible_loading_ui = true;
  bool handle_loadables = true;
  bool allow_screen_obscured_event = true;
  // Fully transparent black: the fade screen's own colour.
  engine::Color fade_color{0, 0, 0, 0};
  bool need_start_load = true;
  engine::RoutineHandle loadAction;

  // The first step, run from the next-frame queue.
  virtual void PrepareTransition() = 0;
  // The load step routine.
  virtual engine::Routine LoadAction() = 0;

  void ScreenObscured();
  void CheckAllOffers();
  // Starts the load, at most once.
  void ContinueSwitchSceneAfterAd();

  // Queues PrepareTransition on the next-frame queue; done by the loader once it has installed
  // the handler, so a refused handler never runs.
  void Begin();

 protected:
  // A negative duration means the settings' transition_duration.
  explicit TransitionHandler(float duration);
};

class TransitionHandlerMain final : public TransitionHandler {
 public:
  TransitionHandlerMain(float duration, TransitionMethod transition_type,
                        engine::LoadSceneMode scene_load_mode);

  void PrepareTransition() override;
  engine::Routine LoadAction() override;

  TransitionMethod transition_type;
  engine::LoadSceneMode scene_load_mode;

 private:
  void ChangeScene();
  static engine::Routine Load(std::shared_ptr<TransitionHandlerMain> self);
};

class TransitionViaEmpty : public TransitionHandler {
 public:
  TransitionViaEmpty();

  void PrepareTransition() override;
  engine::Routine LoadAction() override;

  std::string current_scene;

 private:
  void SceneFaded();
  static engine::Routine LoadEmptyScene(std::shared_ptr<TransitionViaEmpty> self);
  static engine::Routine Load(std::shared_ptr<TransitionViaEmpty> self);
};

class SimulationTransitionHandler final : public TransitionHandler {
 public:
  SimulationTransitionHandler(engine::Callback<void()> screen_changed,
                              engine::Callback<void()> show_ads, float override_duration);

  void PrepareTransition() override;
  engine::Routine LoadAction() override;

  engine::Callback<void()> show_ads;
  engine::Callback<void()> screen_changed;

 private:
  void ScreenGotObscured();
  static engine::Routine Load(std::shared_ptr<SimulationTransitionHandler> self);
};

}  // namespace Kelvo::SceneManagement
