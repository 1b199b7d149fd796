/*
 * Keeps an ordered list of targets, each pointing back to the list it is open on. Open and Close
 * change both sides together, so a target is on at most one list.
 */
#include "engine/draw_targets.h"

#include <algorithm>

namespace engine {

DrawTarget::~DrawTarget() {
  if (open_on_)
    open_on_->Close(*this);
}

DrawTargets::~DrawTargets() {
  // Targets may outlive the list; their destructors must not reach back into it.
  for (DrawTarget* target : targets_)
    target->open_on_ = nullptr;
}

void DrawTargets::Open(DrawTarget& target) {
  if (target.open_on_ == this)
    return;
  if (target.open_on_)
    target.open_on_->Close(target);
  target.open_on_ = this;
  targets_.push_back(&target);
}

void DrawTargets::Close(DrawTarget& target) {
  if (target.open_on_ != this)
    return;
  target.open_on_ = nullptr;
  std::erase(targets_, &target);
}

void DrawTargets::DrawAll() {
  // A target may close itself (or another) while drawing: walk a copy.
  if (targets_.empty())
    return;
  const std::vector<DrawTarget*> targets = targets_;
  for (DrawTarget* target : targets) {
    // Only the pointer is compared, so a target destroyed earlier in this pass is never touched.
    if (std::find(targets_.begin(), targets_.end(), target) != targets_.end())
      target->DrawFrame();
  }
}

}  // namespace engine
