/*
 * Runs routines on one of two runners, a persistent one or one that ends with the scene, and
 * builds delayed and repeating calls on top. The delay helpers turn a time into an instruction,
 * Wait wraps it with the callback in a RunWait routine, and Start picks the runner. The scene
 * runner is created on demand and remembered in on_scene_, which its own OnDestroy clears.
 */
#include "framework/services/coroutine_handler.h"

#include "engine/time/time.h"
#include "framework/services/next_frame_call.h"
#include "framework/services/utils.h"

namespace Kelvo {
namespace {

// The wait and its call live in the routine's own frame, which is kept for reuse.
engine::Routine RunWait(engine::Instruction instruction, CoroutineHandler::Action callback,
                        bool repeating) {
  while (true) {
    // The instruction is yielded as a named variable and not moved from, so a repeating wait can
    // yield it again.
    co_yield instruction;
    // A throwing callback is logged and does not end a repeating wait; the next round follows as
    // usual.
    try {
      callback();
    } catch (const std::exception& e) {
      Utils::LogException(e, "CoroutineHandler");
    }
    if (!repeating)
      co_return;
    // A resettable wait restarts its delay; a game-time wait restarts when yielded again.
    if (auto* custom = std::get_if<std::shared_ptr<engine::CustomYieldInstruction>>(&instruction)) {
      // Comes after the callback, so the next delay counts from then. Without it an expired
      // WaitRealtime would stay expired, and the callback would no longer be spaced by the delay.
      if (*custom)
        (*custom)->Reset();
    }
  }
}

}  // namespace

void ForThisScene::OnDestroy() {
  // SceneRunner may already have put a new runner in on_scene_ while this one awaited destruction;
  // that newer handle must survive.
  if (CoroutineHandler::on_scene_.get() == this)
    CoroutineHandler::on_scene_.reset();
}

WaitRealtime::WaitRealtime(double time)
    : waitTime(engine::Time::unscaledTime() + time), delay(time) {}

bool WaitRealtime::keepWaiting() {
  return engine::Time::unscaledTime() < waitTime;
}

void WaitRealtime::Reset() {
  // Counts from now, not from the old deadline: with a delay of 2, a deadline of 12 noticed at
  // 12.1 moves to 14.1, so lateness adds up over repeats.
  waitTime = engine::Time::unscaledTime() + delay;
}

ForThisScene& CoroutineHandler::SceneRunner() {
  ForThisScene* runner = on_scene_.get();
  // A runner whose object is already due for destruction would take new routines down with it, so
  // it is replaced although its handle still resolves.
  if (!runner || runner->gameObject().destroy_requested()) {
    engine::GameObject* object = engine::GameObject::Create("CoroutineOnScene");
    runner = object->AddComponent<ForThisScene>();
    on_scene_ = runner;
  }
  return *runner;
}

engine::RoutineHandle CoroutineHandler::Start(engine::Routine routine, bool bindOnScene) {
  if (bindOnScene)
    return SceneRunner().StartCoroutine(std::move(routine));
  // Must precede the dereference, since agent() can be null, as the tests in Stop show.
  CheckAgent();
  return agent()->StartCoroutine(std::move(routine));
}

engine::RoutineHandle CoroutineHandler::Start(engine::Instruction instruction, Action callback,
                                              bool bindOnScene, bool repeating) {
  return Start(Wait(std::move(instruction), std::move(callback), repeating), bindOnScene);
}

engine::RoutineHandle CoroutineHandler::StartOnScene(engine::Routine routine) {
  return Start(std::move(routine), false);
}

void CoroutineHandler::Stop(const engine::RoutineHandle& handle) {
  if (!handle)
    return;
  // The handle is not asked which runner it belongs to, so both are told to stop it. Neither is
  // created just for that.
  if (CoroutineHandler* runner = agent())
    runner->StopCoroutine(handle);
  if (ForThisScene* runner = on_scene_.get())
    runner->StopCoroutine(handle);
}

void CoroutineHandler::Stop(const engine::Routine& routine) {
  if (!routine)
    return;
  if (CoroutineHandler* runner = agent())
    runner->StopCoroutine(routine);
  if (ForThisScene* runner = on_scene_.get())
    runner->StopCoroutine(routine);
}

void CoroutineHandler::StopAllOnScene() {
  if (ForThisScene* runner = on_scene_.get())
    runner->StopAllCoroutines();
}

engine::Routine CoroutineHandler::InstructionCallback(engine::Instruction instruction,
                                                      Action callback, bool repeating) {
  return Wait(std::move(instruction), std::move(callback), repeating);
}

engine::Routine CoroutineHandler::Wait(engine::Instruction instruction, Action callback,
                                       bool repeating) {
  return RunWait(std::move(instruction), std::move(callback), repeating);
}

engine::Routine CoroutineHandler::Wait(double delay, Action callback, bool repeating,
                                       bool realtime) {
  if (realtime) {
    // Real time uses the resettable WaitRealtime because RunWait may have to repeat it.
    return Wait(engine::Instruction(std::make_shared<WaitRealtime>(delay)), std::move(callback),
                repeating);
  }
  return Wait(engine::Instruction(engine::WaitForSeconds(delay)), std::move(callback), repeating);
}

engine::RoutineHandle DelayedCallHandler::DelayedCall(Action callback, double t,
                                                      bool undestroyable) {
  return CoroutineHandler::Start(
      CoroutineHandler::Wait(engine::Instruction(engine::WaitForSecondsRealtime(t)),
                             std::move(callback), false),
      !undestroyable);
}

engine::RoutineHandle DelayedCallHandler::DelayedCallScaled(Action callback, double t,
                                                            bool undestroyable) {
  return CoroutineHandler::Start(
      CoroutineHandler::Wait(engine::Instruction(engine::WaitForSeconds(t)), std::move(callback),
                             false),
      !undestroyable);
}

engine::RoutineHandle DelayedCallHandler::Invoke(const void* /*any*/, Action callback, double time,
                                                 bool realtime, bool undestroyable) {
  if (callback.empty())
    throw engine::ArgumentNullException("callback");
  // While the game stands still a frame lasts no game time, also in the frame in which the time
  // scale was set to 0 (the clock's last delta still holds the scale from before).
  const double last_frame = engine::Time::timeScale() > 0 ? engine::Time::deltaTime() : 0.0;
  // With a last frame of 0.016 s, a time of 0.01 goes to the next frame and 0.5 becomes a real
  // wait. On this short path realtime and undestroyable have no effect, and the default handle
  // returned cannot be used to stop the call.
  if (time < last_frame) {
    NextFrameCall::Add(callback);
    return {};
  }
  return CoroutineHandler::Start(CoroutineHandler::Wait(time, std::move(callback), false, realtime),
                                 !undestroyable);
}

engine::RoutineHandle DelayedCallHandler::InvokeRepeating(const void* /*any*/, Action callback,
                                                          double repeat_rate, bool realtime,
                                                          bool undestroyable) {
  if (callback.empty())
    throw engine::ArgumentNullException("callback");
  // The first call comes after one full repeat_rate, not at once. There is no next-frame shortcut
  // here, so the returned handle belongs to the started routine and can be passed to Stop.
  return CoroutineHandler::Start(
      CoroutineHandler::Wait(repeat_rate, std::move(callback), true, realtime), !undestroyable);
}

}  // namespace Kelvo
