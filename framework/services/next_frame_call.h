// The next-frame queue: calls queued now run on the main thread at the next frame step.
//
// Work may be queued from any thread (platform plug-in callbacks reach the main thread this
// way); each frame the two queues swap and the queued calls run in the order added, so work that
// a queued call adds runs on the following frame. The framework's writes to the preferences store
// are saved here: every SavePrefs() of one frame leads to one save at the next step.
//
//   NextFrameCall::Add(engine::Callback<void()>(this, &Menu::Refresh));
//   NextFrameCall::SavePrefs();
#pragma once

#include <atomic>
#include <mutex>
#include <vector>

#include "engine/callback.h"
#include "framework/services/agent_object.h"

namespace Kelvo {

class NextFrameCall : public AgentObject<NextFrameCall> {
 public:
  using Action = engine::Callback<void()>;

  // Queues `action` for the next frame step (no duplicate test; an empty action fails there and
  // is logged). The first use must happen on the main thread, which creates the service.
  static void Add(const Action& action);
  // Queues `action` unless an equal call already waits: the same function on the same object,
  // an engine object known by its id, so a call of one that died while queued never hides a call
  // of a new object at its address (the dead one runs as nothing).
  static void AddOneTimeCall(const Action& action);
  // Whether an equal call waits (not counting the calls being run now).
  static bool Contains(const Action& action);
  // Queues one save of the preferences store for the next frame step.
  static void SavePrefs();
  // No editor handling in the product.
  static bool HandleEditor(const Action&) { return false; }
  // Back to a fresh run's state: nothing queued and no service (registered as a game static, so
  // a new game starts with it).
  static void Reset();

 protected:
  void AgentAwake() override;
  void AgentDestroy() override;
  void Update() override;

 private:
  static void EnsureService();
  static void SaveStore();

  static inline std::mutex mutex_;
  static inline std::vector<Action> queue_;
  static inline std::vector<Action> second_queue_;
  static inline std::atomic<bool> service_ready_{false};
};

// Queues work for the main thread; the same queue as NextFrameCall.
class EngineMainThreadDispatcher {
 public:
  static void Enqueue(const NextFrameCall::Action& action) { NextFrameCall::Add(action); }
};

}  // namespace Kelvo
