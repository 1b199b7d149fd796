// The tween package: moves, scales, rotations, fades and jumps of engine objects over time.
//
// A tween takes one property of its target from the value it has when the tween begins (after
// its delay) to an end value, over a duration or at a speed, on game time (the default) or real
// time. Its progress follows an ease (engine/animation/ease.h). The package's default ease is
// OutQuad (fast at first, slowing to the end): a tween that names no ease follows it, while a
// sequence runs its own time linearly. A tween can loop, restarting or going back and forth, and it
// reports every step and its completion through callbacks. A sequence places tweens, intervals and
// callbacks on one timeline and plays it as one tween.
//
// The frame's tween phase (engine/engine.h) steps every playing tween; a tween takes its first
// step in the frame after the one that made it, so its time starts when it is made. Callbacks
// run at the end of the phase, after every tween has stepped. Tweens are held by handles: a
// Tween reads as inactive once it has completed, was killed, or its target was destroyed (the
// tween is then dropped without calling back), and a Tween from an older engine reads as gone.
//
//   auto& tweens = engine::TweenManager::Current();   // boat and ball: Transform*
//   tweens.LocalMoveX(boat, 12, 20).SetEase(engine::Ease::Linear).OnComplete(turn);
//   engine::Tween flight = tweens.Jump(ball, catch_point, 2, 1, 0.8f);
//   flight.OnUpdate(follow_shadow).OnComplete(catch_ball);
//   flight.Pause();  ...  flight.Play();
//   engine::Tween spin = tweens.Sequence();
//   spin.Append(tweens.LocalRotate(ball, {0, 0, z + 90}, 3)).SetLoops(-1);
#pragma once

#include <cmath>
#include <cstdint>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/animation/ease.h"
#include "engine/callback.h"
#include "engine/current.h"
#include "engine/math/math.h"
#include "engine/objects/component.h"

namespace engine {

class Clock;
class Transform;
class TweenStore;
struct TweenTiming;

enum class LogBehaviour { Default, Verbose, ErrorsOnly };

// How a looping tween starts its next loop: from the start again, or back the way it came.
enum class LoopType { Restart, Yoyo };
// The clock a tween runs on: game time follows the time scale, real time does not.
enum class TweenClock { Game, Real };
// Whether a jump rounds the positions it sets to whole units.
enum class Snapping { Off, On };

// A handle to one tween or sequence. Setters return the handle, so calls chain; on a tween that
// is no longer active every call does nothing.
class Tween {
 public:
  Tween() = default;

  // Not yet completed, killed or dropped.
  bool IsActive() const;
  // Active and not paused.
  bool IsPlaying() const;
  void Pause();
  void Play();
  // Stops the tween where it is, without its completion.
  void Kill();

  Tween& SetEase(Ease ease);
  Tween& SetEase(CustomEase ease, float overshoot_or_amplitude = kDefaultOvershoot,
                 float period = kDefaultPeriod);
  // `loops` runs in all (-1: for ever); 0 counts as 1.
  Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
  Tween& SetDelay(float seconds);
  // The duration given at creation is a speed instead: units (degrees, alpha) a second. The
  // duration follows from the distance when the tween begins.
  Tween& SetSpeedBased();
  Tween& SetClock(TweenClock clock);
  // Called after every step that changed the target, the last one included.
  Tween& OnUpdate(Callback<void()> callback);
  // Called once when the tween has run its loops (never for endless loops).
  Tween& OnComplete(Callback<void()> callback);

  // Sequence building, before the sequence's first step. A tween joins a sequence before its own
  // first step and then belongs to it: its delay, ease and loops count inside the sequence, the
  // sequence's handle pauses, plays and kills it. Its setters must come before it is added.
  Tween& Append(Tween tween);  // at the end of the sequence so far
  Tween& Join(Tween tween);    // at the start of the last tween added
  Tween& Insert(float at_seconds, Tween tween);
  Tween& AppendInterval(float seconds);
  Tween& AppendCallback(Callback<void()> callback);
  Tween& InsertCallback(float at_seconds, Callback<void()> callback);

  friend bool operator==(const Tween&, const Tween&) = default;

 private:
  friend class TweenStore;
  friend class TweenManager;
  Tween(uint32_t slot, uint32_t serial) : slot_(slot), serial_(serial) {}
  static TweenStore* Store();
  TweenTiming* Timing() const;
  TweenTiming* TimingToChange(const char* what) const;
  uint32_t slot_ = 0;
  uint32_t serial_ = 0;  // 0 never names a tween
};

// How a fade reads and writes the opacity of a component with a `color` member (0 to 1 floats
// or 8-bit channels).
struct AlphaAccess {
  float (*get)(const Component* target);
  void (*set)(Component* target, float alpha);
};

template <class T>
AlphaAccess AlphaAccessOf() {
  using Channel = std::remove_cvref_t<decltype(std::declval<T&>().color.a)>;
  if constexpr (std::is_floating_point_v<Channel>) {
    return {[](const Component* c) { return static_cast<const T*>(c)->color.a; },
            [](Component* c, float a) { static_cast<T*>(c)->color.a = a; }};
  } else {
    return {[](const Component* c) { return static_cast<const T*>(c)->color.a / 255.0f; },
            [](Component* c, float a) {
              const float clamped = a < 0 ? 0 : (a > 1 ? 1 : a);
              static_cast<T*>(c)->color.a = static_cast<Channel>(std::lround(clamped * 255));
            }};
  }
}

// The package: makes tweens, steps them in the frame and controls them by target or all at once.
class TweenManager {
 public:
  static constexpr bool kDefaultSafeMode = true;

  explicit TweenManager(const Clock& clock);
  ~TweenManager();
  TweenManager(const TweenManager&) = delete;
  TweenManager& operator=(const TweenManager&) = delete;

  // The running engine's package.
  static TweenManager& Current() { return engine::Current<TweenManager>::Get(); }

  // Set-up kept as the framework asks for it. Tweens are never recycled (their handles are
  // generation-checked) and a destroyed target always drops its tweens, whatever the flags.
  void Init(bool recycle_all, bool use_safe_mode, LogBehaviour log_behaviour);
  // Room made in advance, so the first tweens of a scene do not grow the arrays.
  void SetCapacity(int tweeners, int sequences);

  // The world position, the local position (or its x only), the local scale, the local Euler
  // angles (each axis the shortest way), in `duration` seconds.
  Tween Move(Transform* target, Vector3 end, float duration);
  Tween LocalMove(Transform* target, Vector3 end, float duration);
  Tween LocalMoveX(Transform* target, float end, float duration);
  Tween Scale(Transform* target, Vector3 end, float duration);
  Tween Scale(Transform* target, float end, float duration);
  Tween LocalRotate(Transform* target, Vector3 end, float duration);
  // Jumps `jumps` times to the world point `end`: the way runs straight from start to end while
  // each jump rises `power` above it and comes down (a parabola, its apex mid-jump).
  Tween Jump(Transform* target, Vector3 end, float power, int jumps, float duration,
             Snapping snapping = Snapping::Off);
  // The opacity (0 to 1) of a sprite, image, text or any component with a colour.
  template <class T>
  Tween Fade(T* target, float alpha, float duration) {
    return FadeWith(target, AlphaAccessOf<T>(), alpha, duration);
  }
  // An empty sequence, to fill with Append, Join, Insert and the rest.
  Tween Sequence();

  // Every tween made on `target` (not those inside sequences); each returns how many it reached.
  int PauseTweensOf(const Object* target);
  int PlayTweensOf(const Object* target);
  int KillTweensOf(const Object* target);

  // Pauses every playing tween; returns how many were paused.
  int PauseAll();
  // Every tween that is paused now, in the order they were made.
  std::vector<Tween> PausedTweens() const;
  void Play(const Tween& tween);

  // The frame's tween phase.
  void Step();

  bool initialized() const { return initialized_; }
  bool recycle_all() const { return recycle_all_; }
  bool safe_mode() const { return safe_mode_; }
  LogBehaviour log_behaviour() const { return log_behaviour_; }
  int tweener_capacity() const { return tweener_capacity_; }
  int sequence_capacity() const { return sequence_capacity_; }

 private:
  friend class Tween;
  Tween FadeWith(Component* target, AlphaAccess access, float alpha, float duration);

  std::unique_ptr<TweenStore> store_;
  bool initialized_ = false;
  bool recycle_all_ = false;
  bool safe_mode_ = kDefaultSafeMode;
  LogBehaviour log_behaviour_ = LogBehaviour::ErrorsOnly;
  int tweener_capacity_ = 200;
  int sequence_capacity_ = 50;
};

}  // namespace engine
