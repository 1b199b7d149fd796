// Internal: where the tween package keeps its tweens and how it steps them.
//
// Tweens live in dense arrays, one per kind (transform properties, jumps, fades, sequences), in
// the order they were made; a slot table maps a handle (slot and serial) to its place and keeps
// the cold parts (callbacks). Stepping runs no game code: a step moves the tween's time on
// (step), turns the time into a loop, a fraction and an eased progress, and writes the target's
// value for that progress (update); the callbacks it owes are queued and run after every kind
// has stepped. Finished, killed and dropped tweens leave their arrays at the end of the phase,
// which keeps the order of the others. Nothing here allocates per tween per frame.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/animation/tween.h"
#include "engine/time/time.h"

namespace engine {

enum class TweenKind : uint8_t { Transform, Jump, Fade, Sequence };
enum class TweenState : uint8_t { Playing, Paused, Killed, Done };
enum class TransformProperty : uint8_t { Position, LocalPosition, LocalScale, LocalRotation };
enum class CallKind : uint8_t { Update, Complete, SequenceEntry };

// Which axes of a vector a transform tween writes.
inline constexpr uint8_t kAxisX = 1, kAxisY = 2, kAxisZ = 4, kAllAxes = 7;

// Time and control, common to every kind.
struct TweenTiming {
  int64_t position_us = 0;  // time run, the delay included
  int64_t delay_us = 0;
  int64_t duration_us = 0;  // of one loop
  float speed = 0;          // units a second for a speed-based tween, else 0
  int32_t loops = 1;
  uint32_t slot = 0;
  uint32_t created_frame = 0;  // the low bits of the frame count: only equality is asked
  Ease ease = kDefaultEase;
  LoopType loop_type = LoopType::Restart;
  TweenClock clock = TweenClock::Game;
  TweenState state = TweenState::Playing;
  bool started = false;  // the start value has been taken
  bool in_sequence = false;
  bool has_update = false;
  bool has_complete = false;
  bool custom_ease = false;  // the slot holds the ease function

  bool alive() const { return state == TweenState::Playing || state == TweenState::Paused; }
};

// Where a time after the delay falls: the loop, the share of it played (counted backwards in the
// odd loops of a yoyo), and whether every loop is over.
struct LoopPlace {
  int64_t loop = 0;
  double fraction = 1;
  bool complete = false;
};
inline LoopPlace Place(const TweenTiming& timing, int64_t local_us) {
  LoopPlace place;
  const int64_t duration = timing.duration_us;
  const bool endless = timing.loops < 0;
  if (duration <= 0 || (!endless && local_us >= duration * timing.loops)) {
    place.loop = endless ? 0 : timing.loops - 1;
    place.complete = true;
  } else {
    place.loop = local_us / duration;
    place.fraction = static_cast<double>(local_us % duration) / static_cast<double>(duration);
  }
  if (timing.loop_type == LoopType::Yoyo && place.loop % 2 == 1)
    place.fraction = 1 - place.fraction;
  return place;
}

struct TransformTween {
  TweenTiming timing;
  Handle<Transform> target;
  Vector3 from, to;
  TransformProperty property = TransformProperty::Position;
  uint8_t axes = kAllAxes;
};

struct JumpTween {
  TweenTiming timing;
  Handle<Transform> target;
  Vector3 from, to;
  float power = 0;
  int32_t jumps = 1;
  Snapping snapping = Snapping::Off;
};

struct FadeTween {
  TweenTiming timing;
  Handle<Component> target;
  AlphaAccess access{};
  float from = 0, to = 0;
};

struct SequenceEntry {
  int64_t start_us = 0;
  int64_t span_us = 0;  // the child's delay and loops
  Tween child;          // empty for a callback
  Callback<void()> callback;
  bool is_callback = false;
  int64_t child_at_us = -1;  // where the child stands on its own time; -1 before it is reached
};

struct SequenceTween {
  TweenTiming timing;
  std::vector<SequenceEntry> entries;
  int64_t last_start_us = 0;  // where the last tween added starts, for Join
  int64_t at_us = -1;         // the place in the current loop; -1 before its start
  int32_t loop = 0;
};

// Where a tween joins a sequence.
enum class Placement { End, WithLast, At };
enum class TweenControl { Pause, Play, Kill };

class TweenStore {
 public:
  explicit TweenStore(const Clock& clock);

  void Reserve(int tweeners, int sequences);

  Tween AddTransform(const char* what, Transform* target, TransformProperty property, uint8_t axes,
                     Vector3 end, float duration);
  Tween AddJump(Transform* target, Vector3 end, float power, int jumps, float duration,
                Snapping snapping);
  Tween AddFade(Component* target, AlphaAccess access, float alpha, float duration);
  Tween AddSequence();

  // The timing of a live tween, or null for an empty, finished or unknown handle.
  TweenTiming* Find(const Tween& tween);
  bool IsSequence(const Tween& tween) const;
  void SetCallback(const Tween& tween, CallKind kind, Callback<void()> callback);
  void SetCustomEase(const Tween& tween, CustomEase ease, float overshoot, float period);
  void Kill(const Tween& tween);

  void AddToSequence(const Tween& sequence, Placement placement, int64_t at_us, const Tween& child);
  void AppendInterval(const Tween& sequence, int64_t length_us);
  // At `at_us`, or at the end of the sequence so far when it is negative.
  void InsertCallback(const Tween& sequence, int64_t at_us, Callback<void()> callback);

  // Applies `control` to every live tween outside sequences (with a target, only to its
  // tweens); returns how many it changed.
  int Control(const Object* target, TweenControl control);
  std::vector<Tween> PausedTweens();

  void Step();

 private:
  enum class Result { NotReached, Updated, Completed, TargetGone };

  struct Slot {
    uint32_t serial = 0;  // 0 while free
    TweenKind kind = TweenKind::Transform;
    uint32_t index = 0;  // in the kind's array
    Callback<void()> on_update;
    Callback<void()> on_complete;
    CustomEase custom_ease = nullptr;
    float overshoot = kDefaultOvershoot;
    float period = kDefaultPeriod;
  };
  struct PendingCall {
    uint32_t slot;
    uint32_t serial;
    CallKind kind;
    uint32_t entry;
  };

  template <class T>
  Tween Add(std::vector<T>& tweens, TweenKind kind, T tween);
  TweenTiming NewTiming(const char* what, float duration) const;
  TweenTiming& TimingAt(uint32_t slot);
  SequenceTween* FindSequence(const Tween& tween, const char* what);
  void KillTiming(TweenTiming& timing);

  template <class F>
  void ForEachTopLevel(const Object* target, F&& f);
  // Moves a playing tween's time on by the frame's time on its clock; false when it does not
  // step this frame.
  bool Advance(TweenTiming& timing);
  template <class T>
  void StepTweeners(std::vector<T>& tweens);
  void StepSequence(SequenceTween& sequence);
  void MoveForward(SequenceTween& sequence, int64_t to_us);
  void MoveBackward(SequenceTween& sequence, int64_t to_us);
  void Rewind(SequenceTween& sequence);
  void EndSequence(SequenceTween& sequence, TweenState state);

  // The eased progress at a share of the loop.
  float Progress(const TweenTiming& timing, double fraction) const {
    return timing.custom_ease ? CustomProgress(timing, fraction)
                              : Evaluate(timing.ease, static_cast<float>(fraction));
  }
  float CustomProgress(const TweenTiming& timing, double fraction) const;
  // Puts a tweener at `position_us` of its own time and writes its target.
  template <class T>
  Result Goto(T& tween, int64_t position_us);
  // Calls `f` with the tweener in `slot`; a sequence there gives `otherwise`.
  template <class F, class R>
  R WithTweener(uint32_t slot, R otherwise, F&& f);
  Result GotoChild(uint32_t slot, int64_t position_us);
  bool WriteChild(uint32_t slot, float progress);
  // Queues the callbacks a step owes. Most tweens have none, and then the slot table is not
  // touched.
  void Queue(const TweenTiming& timing, Result result) {
    if ((timing.has_update && result != Result::NotReached) ||
        (timing.has_complete && result == Result::Completed))
      QueueCalls(timing, result);
  }
  void QueueCalls(const TweenTiming& timing, Result result);
  void RunQueuedCalls();
  template <class T>
  void Compact(std::vector<T>& tweens);
  void CompactAll();

  const Clock& clock_;
  std::vector<TransformTween> transforms_;
  std::vector<JumpTween> jumps_;
  std::vector<FadeTween> fades_;
  std::vector<SequenceTween> sequences_;
  std::vector<Slot> slots_{Slot{}};  // slot 0 is never handed out
  std::vector<uint32_t> free_slots_;
  std::vector<PendingCall> pending_;
  uint32_t frame_ = 0;  // the low bits of the frame count
  int64_t game_delta_us_ = 0;
  int64_t real_delta_us_ = 0;
  bool removed_ = false;  // some tween finished or was killed since the last compaction
};

}  // namespace engine
