/*
 * Connects the rate-me panel's objects to RateMeModule through static events. Awake finds the
 * parts on the same object and hooks up the button; a click then raises an event for the module
 * and, for a star, for the enabled stars and rate buttons as well. Those two subscribe in OnEnable
 * and unsubscribe in OnDisable, and the pairs must stay matched. The panel fades its backdrop
 * frame by frame and asks the module for the voice line.
 */
#include "engagement/rateme/rate_me_components.h"

#include <algorithm>

#include "engagement/rateme/rate_me_module.h"
#include "engine/callback.h"
#include "engine/objects/game_object.h"
#include "engine/time/time.h"
#include "engine/ui/screen_rect.h"

namespace RateMePlugin {
namespace {

// The listener holds a reference to the part, so it must not run after the part is gone. Each
// caller passes its own object, which makes the downcast in its action valid. Without a button
// nothing is hooked up.
void Listen(engine::Component& part, void (*action)(engine::Component&)) {
  if (auto* button = part.gameObject().GetComponent<engine::Button>())
    button->onClick.AddListener(
        engine::Callback<void()>::Bind(&part, [&part, action] { action(part); }));
}

// Where a star stands along the row: the middle of its rectangle on the screen.
float XOf(const engine::Component& part) {
  if (const engine::RectTransform* rect = part.gameObject().rectTransform())
    return engine::CenterOf(engine::ScreenRectOf(*rect)).x;
  return part.transform().position().x;
}

void SetImageAlpha(const engine::Handle<engine::Image>& image, float alpha) {
  if (image)
    image->color.a = alpha;
}

}  // namespace

void PanelScript::Awake() {
  img = gameObject().GetComponent<engine::Image>();
}

void PanelScript::OnEnable() {
  // The backdrop starts from clear (an alpha at or below 100/255 becomes 0) and fades in.
  if (img)
    SetAlpha(-img->color.a);
  animate = true;
  Kelvo::ExternalLinksManager::AddLink(this);
  RateMeModule::PlaySound(true);
}

void PanelScript::OnDisable() {
  Kelvo::ExternalLinksManager::DeleteLink(this);
}

void PanelScript::Update() {
  if (!animate)
    return;
  // Unscaled time keeps the fade running while game time is paused. At one unit of alpha a second,
  // the way from 0 to 100/255 takes about 0.39 s.
  if (SetAlpha(static_cast<float>(engine::Time::unscaledDeltaTime())) >= target_alpha)
    animate = false;
}

void PanelScript::Show(bool visible) {
  const float scale = visible ? 1.0f : 0.0f;
  transform().localScale = {scale, scale, scale};
}

// Without an image the target is returned, so Update ends the fade at once. At alpha 0.38 a step
// of 0.05 gives min(0.43, 0.392), which lands on the target without passing it.
float PanelScript::SetAlpha(float step) {
  if (!img)
    return target_alpha;
  float& alpha = img->color.a;
  if (step >= 0) {
    alpha = alpha < target_alpha ? std::min(alpha + step, target_alpha)
                                 : std::max(alpha - step, target_alpha);
  } else {
    // Away from the target, never past 0 or 1.
    alpha = alpha <= target_alpha ? std::max(alpha + step, 0.0f) : std::min(alpha - step, 1.0f);
  }
  return alpha;
}

void TextScript::Awake() {
  txt = gameObject().GetComponent<engine::Text>();
}

void TextScript::OnEnable() {
  if (txt)
    txt->text = RateMeModule::GetLocalisedText();
}

void StarScript::Awake() {
  img = gameObject().GetComponent<engine::Image>();
  Listen(*this, [](engine::Component& self) { static_cast<StarScript&>(self).OnClick(); });
}

void StarScript::OnEnable() {
  SetImageAlpha(img, target_alpha);
  OnStarClicked += engine::Callback<void(bool, float)>(this, &StarScript::OnStarTapped);
}

void StarScript::OnDisable() {
  OnStarClicked -= engine::Callback<void(bool, float)>(this, &StarScript::OnStarTapped);
}

void StarScript::OnClick() {
  OnStarClicked.Invoke(positive, XOf(*this));
}

void StarScript::OnStarTapped(bool /*positive_star*/, float x) {
  // With stars at 100, 200 and 300, a tap at 200 lights the first two and dims the third. The
  // tapped star hears its own event, and the equality lights it.
  SetImageAlpha(img, XOf(*this) <= x ? 1.0f : target_alpha);
}

void RateButtonScript::Awake() {
  btn = gameObject().GetComponent<engine::Button>();
  if (!animator)
    animator = gameObject().GetComponent<engine::Animator>();
  Listen(*this, [](engine::Component& self) { static_cast<RateButtonScript&>(self).OnClick(); });
}

void RateButtonScript::OnEnable() {
  if (!ignoreStars) {
    if (btn)
      btn->interactable = false;
    if (animator)
      animator->set_enabled(false);
  }
  StarScript::OnStarClicked +=
      engine::Callback<void(bool, float)>(this, &RateButtonScript::OnStarTapped);
}

void RateButtonScript::OnDisable() {
  StarScript::OnStarClicked -=
      engine::Callback<void(bool, float)>(this, &RateButtonScript::OnStarTapped);
}

// A star of either kind unlocks the button.
void RateButtonScript::OnStarTapped(bool /*positive_star*/, float /*x*/) {
  if (ignoreStars)
    return;
  if (btn)
    btn->interactable = true;
  if (animator)
    animator->set_enabled(true);
}

void RateButtonScript::OnClick() {
  // Must be set before the event, because the module's handler reads it to choose between a good
  // and a bad rating.
  if (ignoreStars)
    RateMeModule::positive = true;
  OnRateClicked.Invoke();
}

void CloseButton::Awake() {
  Listen(*this, [](engine::Component& self) { static_cast<CloseButton&>(self).OnClick(); });
}

void CloseButton::OnClick() {
  OnClose.Invoke();
}

}  // namespace RateMePlugin
