#include "engine/tween.h"

namespace engine {

void TweenManager::Init(bool recycle_all, bool use_safe_mode, LogBehaviour log_behaviour) {
  initialized_ = true;
  recycle_all_ = recycle_all;
  safe_mode_ = use_safe_mode;
  log_behaviour_ = log_behaviour;
}

void TweenManager::SetCapacity(int tweeners, int sequences) {
  tweener_capacity_ = tweeners;
  sequence_capacity_ = sequences;
}

std::shared_ptr<Tween> TweenManager::Add(std::shared_ptr<Tween> tween) {
  tweens_.push_back(tween);
  return tween;
}

int TweenManager::PauseAll() {
  int paused = 0;
  for (const auto& t : tweens_) {
    if (t->IsPlaying()) {
      t->Pause();
      ++paused;
    }
  }
  return paused;
}

std::vector<std::shared_ptr<Tween>> TweenManager::PausedTweens() const {
  std::vector<std::shared_ptr<Tween>> result;
  for (const auto& t : tweens_) {
    if (!t->IsPlaying())
      result.push_back(t);
  }
  return result;
}

void TweenManager::Play(const std::shared_ptr<Tween>& tween) {
  if (tween)
    tween->Play();
}

}  // namespace engine
