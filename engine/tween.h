// The tweening package's set-up and its global pause and play.
//
// Tweens themselves (moves, fades, sequences) are stepped by the package; here are the parts the
// framework configures at start-up: recycling, safe mode, log behaviour, capacity, and pausing
// every running tween and playing a list of them again.
#pragma once

#include <memory>
#include <vector>

#include "engine/current.h"

namespace engine {

enum class LogBehaviour { Default, Verbose, ErrorsOnly };

// One tween: playing or paused. The package owns its tweens; game code holds shared pointers.
class Tween {
 public:
  virtual ~Tween() = default;
  bool IsPlaying() const { return playing_; }
  void Pause() { playing_ = false; }
  void Play() { playing_ = true; }

 private:
  bool playing_ = true;
};

class TweenManager {
 public:
  // The running engine's TweenManager.
  static TweenManager& Current() { return engine::Current<TweenManager>::Get(); }
  void Init(bool recycle_all, bool use_safe_mode, LogBehaviour log_behaviour);
  void SetCapacity(int tweeners, int sequences);

  // Adds a tween to the package (it starts playing).
  std::shared_ptr<Tween> Add(std::shared_ptr<Tween> tween);
  // Pauses every playing tween; returns how many were paused.
  int PauseAll();
  // Every tween that is paused now, in the order they were added.
  std::vector<std::shared_ptr<Tween>> PausedTweens() const;
  void Play(const std::shared_ptr<Tween>& tween);

  bool initialized() const { return initialized_; }
  bool recycle_all() const { return recycle_all_; }
  bool safe_mode() const { return safe_mode_; }
  LogBehaviour log_behaviour() const { return log_behaviour_; }
  int tweener_capacity() const { return tweener_capacity_; }
  int sequence_capacity() const { return sequence_capacity_; }

 private:
  std::vector<std::shared_ptr<Tween>> tweens_;
  bool initialized_ = false;
  bool recycle_all_ = false;
  bool safe_mode_ = true;
  LogBehaviour log_behaviour_ = LogBehaviour::ErrorsOnly;
  int tweener_capacity_ = 200;
  int sequence_capacity_ = 50;
};

}  // namespace engine
