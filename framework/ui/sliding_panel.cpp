/*
 * Slides a panel between its hidden and shown positions and turns an arrow with it. Init gathers
 * the active language toggles; ShowMenu flips sliderShown, schedules the scroll to the current
 * language and starts one coroutine each for the arrow and the panel. Both report to OnStopMove,
 * which clears isMoving, the flag that tells the next ShowMenu to stop them first.
 */
#include "framework/ui/sliding_panel.h"

#include "engine/callback.h"
#include "engine/log.h"
#include "engine/objects/game_object.h"
#include "framework/localization/languages.h"
#include "framework/services/next_frame_call.h"
#include "framework/ui/do_smooth_instruction.h"

namespace Kelvo::Localization {
namespace {

// The active toggles at and below `node`, depth first.
void CollectActiveToggles(const engine::Transform& node,
                          std::vector<engine::Handle<LangToggle>>& found) {
  const engine::GameObject& object = node.gameObject();
  // An object inactive in the hierarchy has no active descendants, so the whole branch is left
  // out.
  if (!object.activeInHierarchy())
    return;
  for (LangToggle* toggle : object.GetComponents<LangToggle>())
    found.emplace_back(toggle);
  for (const engine::Transform* child : node.children())
    CollectActiveToggles(*child, found);
}

// Puts the panel at `position` in its parent: the rectangle is drawn and hit where its anchored
// position says, so both follow the slide.
void Place(engine::RectTransform& panel, engine::Vector3 position) {
  panel.localPosition = position;
  panel.anchoredPosition = {position.x, position.y};
}

}  // namespace

void SlidingPanel::Awake() {
  Slider = gameObject().rectTransform();
  if (!scroller)
    scroller = gameObject().GetComponentInChildren<engine::ScrollRect>();
}

void SlidingPanel::Start() {
  Init();
}

void SlidingPanel::Init() {
  // Cleared first so that a repeated Init does not list the toggles twice.
  children.clear();
  if (engine::ScrollRect* view = scroller.get()) {
    if (engine::RectTransform* content = view->content.get())
      CollectActiveToggles(*content, children);
  } else {
    engine::Log::Warning("Scroller is null, not language panel");
  }
  if (engine::Transform* arrow = Rotator.get())
    arrow->localEulerAngles = engine::Vector3{};
  isMoving = false;
  sliderShown = !default_hidden;
  if (default_hidden && Slider)
    Place(*Slider, {});
}

void SlidingPanel::ShowMenu() {
  // Without this the old and new coroutines would both write the position. The new slide starts
  // from wherever the old one stopped.
  if (isMoving)
    StopAllCoroutines();
  sliderShown = !sliderShown;

  if (sliderShown && scroller && !children.empty()) {
    const Languages::Language current = Languages::GetLanguage();
    for (size_t i = 0; i < children.size(); ++i) {
      const LangToggle* toggle = children[i].get();
      // A toggle may have been destroyed since Init collected it, so the handle is checked before
      // use.
      if (!toggle || toggle->lang != current)
        continue;
      const float pos = GetScrollPos(static_cast<int>(i));
      // The position is copied into the callback, because it runs after this call has returned.
      NextFrameCall::Add(
          engine::Callback<void()>::Bind(this, [this, pos] { ScrollToActive(pos); }));
      break;
    }
  }

  isMoving = true;
  const engine::Callback<void()> stop(this, &SlidingPanel::OnStopMove);
  if (engine::Transform* arrow = Rotator.get()) {
    // The callback keeps a handle and resolves it on each step, so an arrow destroyed during the
    // slide is skipped.
    const engine::Handle<engine::Transform> turned = arrow;
    const auto turn = engine::Callback<void(float)>::Bind(this, [turned](float z) {
      if (engine::Transform* t = turned.get())
        t->localEulerAngles.z = z;
    });
    // The turn starts from the present angle: one interrupted at 90 degrees runs from 90 and still
    // takes the full sliderDeuration, so it is slower.
    StartCoroutine(DoSmoothInstruction(arrow->localEulerAngles.z, sliderShown ? 180.0f : 0.0f,
                                       sliderDeuration, turn)
                       .OnComplete(stop));
  }
  if (engine::RectTransform* panel = Slider.get()) {
    const engine::Vector2 target = GetSlidingTarget(sliderShown, *panel);
    const engine::Handle<engine::RectTransform> moved = panel;
    const auto move =
        engine::Callback<void(engine::Vector3)>::Bind(this, [moved](engine::Vector3 position) {
          if (engine::RectTransform* t = moved.get())
            Place(*t, position);
        });
    StartCoroutine(
        DoSmoothInstruction(panel->localPosition, {target.x, target.y, 0}, sliderDeuration, move)
            .OnComplete(stop));
  }
}

engine::Vector2 SlidingPanel::GetSlidingTarget(bool show, const engine::RectTransform& t) const {
  if (!show)
    return {};
  const engine::Vector2 size = t.size();
  // For a panel 300 by 400 and a slide_direction of (0, -1) the target is (0, -400).
  return {size.x * slide_direction.x, size.y * slide_direction.y};
}

float SlidingPanel::GetScrollPos(int active_item) const {
  if (children.size() < 2)
    return 1;
  // Five toggles give 0, 0.25, 0.5, 0.75 and 1; the early return above keeps the divisor from
  // being zero.
  return static_cast<float>(active_item) / static_cast<float>(children.size() - 1);
}

void SlidingPanel::ScrollToActive(float pos) {
  engine::ScrollRect* view = scroller.get();
  if (!view)
    return;
  // The first of several toggles has pos 0 and so scrolls a vertical view to 1, its top.
  if (view->vertical)
    view->normalizedPosition.y = 1 - pos;
  if (view->horizontal)
    view->normalizedPosition.x = pos;
}

void SlidingPanel::OnStopMove() {
  isMoving = false;
}

}  // namespace Kelvo::Localization
