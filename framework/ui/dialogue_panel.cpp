/*
 * Drives a panel through ShowPannel, which records the requested state, cancels a running
 * animation and then switches at once or scales over time. Showing activates the objects before
 * the scale grows, while an animated hide deactivates them only on completion, so the shrinking
 * stays visible. Background clicks arrive through the handler found in Awake, connected while the
 * component is enabled.
 */
#include "framework/ui/dialogue_panel.h"

#include "engine/time/time.h"
#include "framework/ui/do_smooth_instruction.h"

namespace Kelvo {
namespace {

constexpr engine::Vector3 kShownScale{1, 1, 1};
constexpr engine::Vector3 kHiddenScale{0, 0, 0};

}  // namespace

void DialoguePanel::Awake() {
  if (engine::GameObject* background = blocker.get()) {
    blocker_handler = background->GetComponent<PointerClickHandler>();
    if (!blocker_handler)
      blocker_handler = background->AddComponent<PointerClickHandler>();
  }
}

void DialoguePanel::Start() {
  ShowPannel(false, false);
}

void DialoguePanel::OnEnable() {
  if (PointerClickHandler* handler = blocker_handler.get())
    handler->click +=
        engine::Callback<void(engine::PointerEventData&)>(this, &DialoguePanel::BlockerClicked);
}

void DialoguePanel::OnDisable() {
  if (PointerClickHandler* handler = blocker_handler.get())
    handler->click -=
        engine::Callback<void(engine::PointerEventData&)>(this, &DialoguePanel::BlockerClicked);
  // Also while a closing animation still holds the view: the stack must not keep a view whose
  // component may be destroyed next.
  RemoveOrderedView();
}

// When the panel only hides, `pannel_shown` and its registration as an ordered view stay
// untouched, so uncovering can bring it back. In closing mode a true notice needs no action.
void DialoguePanel::OnVisibilityChanged(bool visible) {
  if (!disable_on_overlap_view) {
    ActivatePanelObjects(visible);
  } else if (!visible) {
    ShowPannel(false, true);
  }
}

void DialoguePanel::ShowPannel(bool param, bool use_tween) {
  pannel_shown = param;
  // Asked at 10 s with a duration of 0.2 and a frame of 0.02, clicks count only after 10.22.
  timeAllowBlocker =
      engine::Time::unscaledTime() + anim_duration + engine::Time::unscaledDeltaTime();
  // A hide left running would end in DeactivateView and switch off a panel that has since been
  // asked to show.
  StopAllCoroutines();
  if (!use_tween) {
    NoTweenAction(param);
  } else if (param) {
    AddOrderedView();
    ActivatePanelObjects(true);
    TweenAnimation(true, nullptr);
  } else {
    TweenAnimation(false, engine::Callback<void()>(this, &DialoguePanel::DeactivateView));
  }
}

void DialoguePanel::TogglePannel() {
  ShowPannel(!pannel_shown, true);
}

void DialoguePanel::OnBlockerClick() {
  ShowPannel(false, true);
}

void DialoguePanel::ActivateView() {
  AddOrderedView();
  ActivatePanelObjects(true);
}

void DialoguePanel::DeactivateView() {
  RemoveOrderedView();
  ActivatePanelObjects(false);
}

void DialoguePanel::TweenAnimation(bool show, engine::Callback<void()> complete) {
  engine::RectTransform* content = pannel.get();
  if (!content)
    return;
  // Starts from the present scale, so reversing at 0.5 continues from there without a jump.
  DoSmoothInstruction move(
      content->localScale, show ? kShownScale : kHiddenScale, anim_duration,
      engine::Callback<void(engine::Vector3)>(this, &DialoguePanel::SetPannelScale));
  move.SetUnscaleTime(true);
  if (complete)
    move.OnComplete(std::move(complete));
  StartCoroutine(move);
}

void DialoguePanel::NoTweenAction(bool show) {
  SetPannelScale(show ? kShownScale : kHiddenScale);
  if (show) {
    ActivateView();
  } else {
    DeactivateView();
  }
}

// Content and background are checked separately, so a panel lacking one still switches the other
// and raises the event.
void DialoguePanel::ActivatePanelObjects(bool param) {
  if (engine::RectTransform* content = pannel.get())
    content->gameObject().SetActive(param);
  if (engine::GameObject* background = blocker.get())
    background->SetActive(param);
  OnVisibleChanged.Invoke(param);
}

void DialoguePanel::BlockerClicked(engine::PointerEventData& /*eventData*/) {
  if (timeAllowBlocker < engine::Time::unscaledTime())
    OnBlockerClick();
}

void DialoguePanel::SetPannelScale(engine::Vector3 scale) {
  if (engine::RectTransform* content = pannel.get())
    content->localScale = scale;
}

void DialoguePanel::AddOrderedView() {
  if (contains_external_links)
    OrderedViewsManager::AddView(this, order_of_view);
}

void DialoguePanel::RemoveOrderedView() {
  if (contains_external_links)
    OrderedViewsManager::RemoveView(this);
}

}  // namespace Kelvo
