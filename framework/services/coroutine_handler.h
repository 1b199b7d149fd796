// Step routines outside any scene object: on the persistent runner, or on a runner that dies
// with the current scene; and waits that call back once or repeatedly.
//
//   CoroutineHandler::Start(FadeOut(duration));                 // survives scene loads
//   CoroutineHandler::Start(engine::WaitForSeconds(2), call);   // scene-bound by default
#pragma once

#include <memory>

#include "engine/callback.h"
#include "engine/objects/game_static.h"
#include "engine/time/routine.h"
#include "framework/services/agent_object.h"

namespace Kelvo {

// The per-scene runner: a plain component on "CoroutineOnScene", destroyed with its scene.
class ForThisScene : public engine::Component {
 protected:
  void OnDestroy() override;
};

// A resettable wait on real time: keeps waiting while the real time is below `waitTime`.
class WaitRealtime : public engine::CustomYieldInstruction {
 public:
  explicit WaitRealtime(double time);
  bool keepWaiting() override;
  // Restarts the delay from now.
  void Reset() override;

  double waitTime;
  double delay;
};

class CoroutineHandler : public AgentObject<CoroutineHandler> {
 public:
  using Action = engine::Callback<void()>;

  // Starts `routine` on the per-scene runner when `bindOnScene`, else on the persistent runner.
  static engine::RoutineHandle Start(engine::Routine routine, bool bindOnScene = false);
  // Starts a wait on `instruction` that then calls `callback` (again and again when `repeating`).
  static engine::RoutineHandle Start(engine::Instruction instruction, Action callback,
                                     bool bindOnScene = true, bool repeating = false);
  // The same as Start(routine, false): the routine runs on the persistent runner.
  static engine::RoutineHandle StartOnScene(engine::Routine routine);

  static void Stop(const engine::RoutineHandle& handle);
  static void Stop(const engine::Routine& routine);
  static void StopAllOnScene();

  // A wait routine, not started.
  static engine::Routine InstructionCallback(engine::Instruction instruction, Action callback,
                                             bool repeating);
  static engine::Routine Wait(engine::Instruction instruction, Action callback, bool repeating);
  // A wait of `delay` seconds of real time when `realtime`, else of game time.
  static engine::Routine Wait(double delay, Action callback, bool repeating, bool realtime);

  // The per-scene runner, or null.
  static ForThisScene* coroutinesOnScene() { return on_scene_.get(); }

 private:
  friend class ForThisScene;
  static ForThisScene& SceneRunner();
  static inline engine::GameStatic<engine::Handle<ForThisScene>> on_scene_;
};

// Delayed and repeating calls in real or game time, built on CoroutineHandler.
class DelayedCallHandler {
 public:
  using Action = engine::Callback<void()>;

  // Calls back once after `t` seconds of real time; outlives the scene unless told otherwise.
  static engine::RoutineHandle DelayedCall(Action callback, double t, bool undestroyable = true);
  // Calls back once after `t` seconds of game time; outlives the scene unless told otherwise.
  static engine::RoutineHandle DelayedCallScaled(Action callback, double t,
                                                 bool undestroyable = true);
  // Calls back after `time` seconds (next frame when shorter than the last frame); dies with the
  // scene unless told otherwise. An empty callback raises ArgumentNullException("callback").
  static engine::RoutineHandle Invoke(const void* any, Action callback, double time,
                                      bool realtime = false, bool undestroyable = false);
  // Calls back every `repeat_rate` seconds until stopped (or its scene ends).
  static engine::RoutineHandle InvokeRepeating(const void* any, Action callback, double repeat_rate,
                                               bool realtime = false, bool undestroyable = false);
};

}  // namespace Kelvo
