/*
 * Runs an endless strip by moving its slots one by one, while the strip's own transform stays put.
 * Start collects the child slots and spaces them out. From then on Update reads their places into
 * places_, carries an outermost slot round to the other end, drops one that has no more use,
 * applies the current motion and only then reads the touch, so a finger's move shows in the next
 * frame. places_ and list_items run in parallel, so a step that moves or erases a slot must keep
 * both in step. The drag state is static, but the list, borders and timers belong to each strip.
 */
#include "scenes/scene07/scroll_base.h"

#include <algorithm>
#include <cmath>

#include "engine/camera.h"
#include "engine/input.h"
#include "engine/time/time.h"
#include "framework/services/pause_manager.h"
#include "scenes/scene07/scene7.h"
#include "story/dressup/entity.h"
#include "story/sound/sfx.h"
#include "story/toolkit/helpers.h"

namespace Bomsel {
namespace {

constexpr const char* kHangersLoop = "вешалки";
constexpr float kMaxDragStep = 1;
constexpr float kDragIdleEnd = 1;
constexpr float kDriftAfter = 0.1f;
constexpr float kDrift = 0.04f;

float X(const engine::Handle<SmoothScroll>& slot) {
  return slot->transform().position().x;
}

void SetX(engine::Transform& transform, float x) {
  engine::Vector3 at = transform.position();
  at.x = x;
  transform.set_position(at);
}

// A slot that still holds a piece: an Entity anywhere under it, inactive ones included.
bool HoldsPiece(const SmoothScroll& slot) {
  return slot.gameObject().GetComponentInChildren<Entity>(true) != nullptr;
}

// The slot furthest along, the first of equals: `further(x, best)` says x is further than best.
// Each slot's place is worked out once: the slots move every frame, so a place is not kept.
template <class Further>
SmoothScroll* FurthestSlot(const std::vector<engine::Handle<SmoothScroll>>& slots,
                           Further further) {
  SmoothScroll* found = nullptr;
  float found_x = 0;
  for (const auto& slot : slots) {
    if (!slot)
      continue;
    const float x = X(slot);
    // The null test takes the first live slot whatever its x, so the starting 0 is never compared.
    // With x at 3, 1, 1 and a "less" test the second slot wins.
    if (!found || further(x, found_x)) {
      found = slot.get();
      found_x = x;
    }
  }
  return found;
}

}  // namespace

void ScrollBase::Awake() {
  bIsDragNow = false;
  bTranslating = false;
  dragX = 0;
  v3Delta = engine::Vector3{};
  // A border that is not found leaves its handle unset, and Wrap and Prune then return without
  // doing anything.
  if (engine::GameObject* left = Helpers::Find("BorderPosLeft"))
    BorderPosLeft = &left->transform();
  if (engine::GameObject* right = Helpers::Find("BorderPosRight"))
    BorderPosRight = &right->transform();
}

void ScrollBase::Start() {
  // The plane faces along z and is fixed here, so pointer positions keep one reference even if the
  // strip's object moves later.
  planeHit = engine::Plane({0, 0, 1}, transform().position());
  for (int i = 0; i < transform().childCount(); ++i) {
    // The order of the children becomes the order of the slots, which SetDistancePoses lays out; a
    // child without a SmoothScroll is passed over.
    if (auto* slot = transform().GetChild(i)->gameObject().GetComponent<SmoothScroll>())
      list_items.emplace_back(slot);
  }
  SetDistancePoses();
  if (!list_items.empty()) {
    lastRightMove = list_items.front();
    lastLeftMove = list_items.back();
  }
}

engine::Vector3 ScrollBase::GetHitPoint() const {
  const engine::Camera* camera = engine::Camera::main();
  if (!camera)
    return {};
  const engine::Input& input = engine::Input::Current();
  const engine::Vector2 pointer =
      input.touchCount() > 0 ? input.GetTouch(0).position : input.mousePosition();
  const engine::Ray ray = camera->ScreenPointToRay({pointer.x, pointer.y, 0});
  const std::optional<float> enter = planeHit.Raycast(ray);
  return enter ? ray.GetPoint(*enter) : engine::Vector3{};
}

void ScrollBase::SetDistancePoses() {
  if (list_items.empty() || !list_items.front())
    return;
  const float first = X(list_items.front());
  for (size_t i = 0; i < list_items.size(); ++i) {
    // An empty handle still uses up its index: from x = 2 with a distance of 1, slots 0 and 2 go
    // to 2 and 4 even if slot 1 is gone.
    if (list_items[i])
      SetX(list_items[i]->transform(), first + static_cast<float>(i) * distanceBetween);
  }
}

SmoothScroll* ScrollBase::FindLastLeftElement() const {
  return FurthestSlot(list_items, [](float x, float best) { return x < best; });
}

SmoothScroll* ScrollBase::FindLastRightElement() const {
  return FurthestSlot(list_items, [](float x, float best) { return x > best; });
}

void ScrollBase::Update() {
  if (Kelvo::PauseManager::IsPaused()) {
    // Only the end of the touch is heard, so a drag does not run on by itself after the pause.
    const engine::Input& input = engine::Input::Current();
    if (bIsDragNow && input.touchCount() > 0) {
      const engine::TouchPhase phase = input.GetTouch(0).phase;
      if (phase == engine::TouchPhase::Ended || phase == engine::TouchPhase::Canceled)
        Release();
    }
    // Neither timerNoAction nor dragTimer grows during a pause, so paused time does not bring on
    // the drift or end a drag.
    return;
  }
  // Must come first: the later steps dereference the handles unchecked and count on one place for
  // each slot.
  std::erase_if(list_items, [](const engine::Handle<SmoothScroll>& slot) { return !slot; });
  // Each slot's place is read once a frame, and again only after it moved.
  places_.clear();
  for (const auto& slot : list_items)
    places_.push_back(slot->transform().position());
  const size_t left = FurthestPlace([](float x, float best) { return x < best; });
  const size_t right = FurthestPlace([](float x, float best) { return x > best; });
  lastLeftMove = left < list_items.size() ? list_items[left] : nullptr;
  lastRightMove = right < list_items.size() ? list_items[right] : nullptr;
  // Wrap has to run before Prune, because both indices point into the lists and an erase would
  // shift them. With an empty list both handles are null, and Wrap returns before it uses an
  // index.
  Wrap(left, right);
  Prune();
  Move();
  HandleTouch();
  Drift();
}

size_t ScrollBase::FurthestPlace(bool (*further)(float x, float best)) const {
  size_t found = places_.size();
  for (size_t i = 0; i < places_.size(); ++i) {
    if (found == places_.size() || further(places_[i].x, places_[found].x))
      found = i;
  }
  return found;
}

void ScrollBase::Wrap(size_t left_slot, size_t right_slot) {
  if (!lastLeftMove || !lastRightMove || !BorderPosLeft || !BorderPosRight)
    return;
  // A dragX of 0 keeps the last direction, so the strip still wraps and drifts the same way after
  // a standstill.
  if (dragX > 0)
    isLasrRightScroll = true;
  else if (dragX < 0)
    isLasrRightScroll = false;
  const engine::Vector3 left = places_[left_slot];
  const engine::Vector3 right = places_[right_slot];
  if (isLasrRightScroll) {
    // With the border at -5, a distance of 1 and the leftmost slot at -4.8, the rightmost slot
    // goes to -5.8. It keeps its own y, and its z becomes 0.
    if (left.x > BorderPosLeft->position().x) {
      engine::Transform& moved = lastRightMove->transform();
      moved.set_position({left.x - distanceBetween, right.y, 0});
      places_[right_slot] = moved.position();
    }
  } else if (right.x < BorderPosRight->position().x) {
    engine::Transform& moved = lastLeftMove->transform();
    moved.set_position({right.x + distanceBetween, left.y, 0});
    places_[left_slot] = moved.position();
  }
}

// Erases one slot at most and then returns, so the index never runs on over a shortened list; the
// slots after it wait for the next frame. The erased slot's object is not destroyed, it only stops
// being moved.
void ScrollBase::Prune() {
  if (!BorderPosLeft || !BorderPosRight)
    return;
  const float left = BorderPosLeft->position().x, right = BorderPosRight->position().x;
  for (size_t i = 0; i < list_items.size(); ++i) {
    SmoothScroll& slot = *list_items[i];
    const float x = places_[i].x;
    const bool examined = isLasrRightScroll ? x < left : x > right;
    if (!examined) {
      slot.gameObject().SetActive(true);
      continue;
    }
    // Both conditions are needed to stay. The search for a piece walks the slot's children, so it
    // is made only for slots beyond the border.
    if (slot.isNeedScroll && HoldsPiece(slot))
      continue;
    list_items.erase(list_items.begin() + static_cast<std::ptrdiff_t>(i));
    places_.erase(places_.begin() + static_cast<std::ptrdiff_t>(i));
    return;
  }
}

void ScrollBase::Move() {
  // A drag takes precedence over a flick: while bIsDragNow is set, v3Delta neither moves the slots
  // nor fades.
  if (bIsDragNow) {
    ShiftAll(dragX);
    if (dragX != 0) {
      dragTimer = 0;
    } else {
      dragTimer += static_cast<float>(engine::Time::deltaTime());
      if (dragTimer > kDragIdleEnd) {
        dragTimer = 0;
        bIsDragNow = false;
      }
    }
  } else if (bTranslating) {
    ShiftAll(v3Delta.x);
    v3Delta = v3Delta * fResistanceFactor;
    // The length of the whole vector is tested, though only x moves the slots. A purely horizontal
    // step of 0.1 fades to 0.09, 0.081 and so on, and stops after 22 steps.
    if (v3Delta.magnitude() < fStopThreashold)
      bTranslating = false;
  }
}

void ScrollBase::HandleTouch() {
  const engine::Input& input = engine::Input::Current();
  if (input.touchCount() == 0) {
    timerNoAction += static_cast<float>(engine::Time::deltaTime());
    return;
  }
  timerNoAction = 0;
  switch (input.GetTouch(0).phase) {
    case engine::TouchPhase::Began:
      SFX::PlayLoop(kHangersLoop, 1);
      bTranslating = false;
      // Two points are kept: v3LastPos advances with each move and gives the drag step, while
      // v3StartPos stays for the flick in Release.
      v3StartPos = v3LastPos = GetHitPoint();
      fStartTime = static_cast<float>(engine::Time::time());
      break;
    case engine::TouchPhase::Moved: {
      bIsDragNow = true;
      const engine::Vector3 p = GetHitPoint();
      // A jump from x = 2 to 3.5 gives a step of 1, not 1.5. v3LastPos still takes the real point,
      // so the cut-off half unit is dropped and not made up later.
      dragX = std::clamp(p.x - v3LastPos.x, -kMaxDragStep, kMaxDragStep);
      v3LastPos = p;
      break;
    }
    case engine::TouchPhase::Ended:
    case engine::TouchPhase::Canceled:  // the finger was taken away: as good as a release
      Release();
      break;
    case engine::TouchPhase::Stationary:
      break;
  }
}

void ScrollBase::Release() {
  bIsDragNow = false;
  bTranslating = true;
  const float held = static_cast<float>(engine::Time::time()) - fStartTime;
  // A touch that took no game time (the time scale at 0) flicks nothing rather than dividing by 0.
  v3Delta = held > 0 ? (GetHitPoint() - v3StartPos) *
                           (static_cast<float>(engine::Time::deltaTime()) / held)
                     : engine::Vector3{};
  timerNoAction = 0;
  SFX::StopLoop(kHangersLoop);
}

void ScrollBase::Drift() {
  if (timerNoAction <= kDriftAfter || !Scene7::instance || !Scene7::instance->busy)
    return;
  // The drift is written into dragX with the sign of the last direction, so the next Wrap keeps
  // that direction.
  dragX = isLasrRightScroll ? kDrift : -kDrift;
  ShiftAll(dragX);
}

void ScrollBase::ShiftAll(float dx) {
  // places_ follows every move the update makes, so it holds where each slot stands.
  for (size_t i = 0; i < list_items.size(); ++i) {
    // No null check is needed, since Move and Drift call this only after Update has erased the
    // empty handles.
    engine::Transform& t = list_items[i]->transform();
    engine::Vector3 at = places_[i];
    at.x += dx;
    t.set_position(at);
    places_[i] = t.position();
  }
}

}  // namespace Bomsel
