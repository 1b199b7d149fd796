/*
 * Builds message panels and takes them through their life. A static Show replaces the agent, and
 * the builders then switch on parts of the new panel and attach listeners, each returning the
 * panel for the next call. Buttons, background clicks, the countdown in Update and the static Hide
 * all end in HideMessage(), where `disposed` lets only the first of them act. The endless
 * indicator is a coroutine paired with `endless_process_enabled`, and that flag also tells
 * Show(bool) whether to restart it.
 */
#include "framework/ui/warning_panel.h"

#include <cmath>
#include <exception>

#include "engine/exception.h"
#include "engine/objects/game_object.h"
#include "engine/platform.h"
#include "engine/time/time.h"
#include "framework/localization/localization_manager.h"
#include "framework/services/const_settings.h"
#include "framework/services/coroutine_handler.h"
#include "framework/services/utils.h"
#include "framework/ui/endless_rotation.h"
#include "framework/ui/pointer_click_handler.h"

namespace Kelvo {
namespace {

// The destruction of a hidden panel waits for its "Hide" animation.
constexpr double kDestroyDelay = 0.5;

bool InRussian() {
  return LocalizationManager::GetLanguage() == Languages::Russian;
}

const char* PleaseWaitText(Languages::Language language) {
  switch (language) {
    case Languages::Arabic:
      return "ارجوك انتظر";
    case Languages::Chinese:
      return "请耐心等待";
    case Languages::French:
      return "S'il vous plaît, attendez";
    case Languages::German:
      return "Warten Sie mal";
    case Languages::Italian:
      return "attendere prego";
    case Languages::Polish:
      return "Proszę czekać";
    case Languages::Russian:
      return "Пожалуйста, подождите";
    case Languages::Spanish:
      return "por favor espera";
    default:
      return "Please wait";
  }
}

// 0 to 1 and back, one second each way.
float PingPong(double time) {
  // For example, time 3.25 gives phase 1.25 and so 0.75 on the way down, while time 2.25 gives
  // phase 0.25 and so 0.25 on the way up.
  const double phase = std::fmod(time, 2.0);
  return static_cast<float>(phase <= 1.0 ? phase : 2.0 - phase);
}

}  // namespace

WarningPanel* WarningPanel::Show(bool layer_above_fade, bool externalLink) {
  // The agent is dropped first so that CheckUIAgent does not find the earlier panel in its place.
  set_agent(nullptr);
  if (CheckUIAgent(template_path, /*add_beginning=*/!layer_above_fade)) {
    WarningPanel* created = agent();
    if (externalLink)
      ExternalLinksManager::AddLink(created);
    if (engine::Animator* animation = created->animator.get())
      animation->SetTrigger("Show");
  } else {
    // No view could be made, so a bare component becomes the agent; the flag turns the builders
    // into no-ops while callers still get a panel to chain on.
    CheckAgent();
    agent()->is_empty_template = true;
  }
  return agent();
}

WarningPanel* WarningPanel::Show(const std::string& message, bool layer_above_fade,
                                 bool externalLink) {
  return Show(layer_above_fade, externalLink)->SetMessage(message);
}

WarningPanel* WarningPanel::ShowUpdateApplication() {
  const bool russian = InRussian();
  WarningPanel* shown = Show(true, true);
  // No hide is bound here because OnAcceptUpdate decides for itself whether the panel closes.
  return shown->SetMessage(russian ? "Пожалуйста обновите игру!" : "Please update!")
      ->SetTitle(russian ? "Вышло важное обновление!" : "Update is available!")
      ->OnAccept(Action(shown, &WarningPanel::OnAcceptUpdate), false);
}

WarningPanel* WarningPanel::ShowWarningTryLater(bool layer_above_fade, bool externalLink) {
  if (WarningPanel* current = agent())
    return current;
  return Show(InRussian() ? "Ой, что-то сломалось. Пожалуйста, повторите попытку позже."
                          : "Oh, something broken. Please try again later.",
              layer_above_fade, externalLink);
}

WarningPanel* WarningPanel::ShowPleaseWait(bool layer_above_fade, bool externalLink) {
  // The null fade action adds nothing to the list, which leaves the hide as the only thing a
  // background click runs.
  return Show(PleaseWaitText(LocalizationManager::GetLanguage()), layer_above_fade, externalLink)
      ->SetEndlessProgress(true)
      ->OnFadeClick(nullptr, true);
}

void WarningPanel::Hide() {
  if (WarningPanel* current = agent())
    current->HideMessage();
}

WarningPanel* WarningPanel::SetTitle(const std::string& message) {
  if (engine::Text* text = is_empty_template ? nullptr : tigle_text.get()) {
    text->gameObject().SetActive(true);
    text->text = message;
  }
  return this;
}

WarningPanel* WarningPanel::SetMessage(const std::string& message) {
  if (engine::Text* text = is_empty_template ? nullptr : warning_text.get()) {
    text->gameObject().SetActive(true);
    text->text = message;
  }
  return this;
}

WarningPanel* WarningPanel::SetToggle(const std::string& toggle_message,
                                      engine::Callback<void(bool)> on_toggle, bool def_value) {
  engine::Toggle* check_box = is_empty_template ? nullptr : toggle.get();
  if (!check_box)
    return this;
  // This returns before the listeners and the state are touched, so hiding the check box leaves
  // both as they were.
  if (toggle_message.empty()) {
    check_box->gameObject().SetActive(false);
    return this;
  }
  check_box->gameObject().SetActive(true);
  if (engine::Text* caption = toggle_text.get())
    caption->text = toggle_message;
  // The order matters: old listeners go before the state is set, so they do not hear the change,
  // and the new one is added after it for the same reason.
  check_box->onValueChanged.RemoveAllListeners();
  check_box->set_isOn(def_value);
  if (on_toggle)
    check_box->onValueChanged.AddListener(on_toggle);
  return this;
}

WarningPanel* WarningPanel::SetImage(const std::string& sprite) {
  engine::Image* picture = is_empty_template ? nullptr : image.get();
  if (!picture)
    return this;
  picture->gameObject().SetActive(true);
  picture->sprite = sprite;
  // A repeated call reuses the handler already on the picture instead of adding a second
  // component.
  auto* handler = picture->gameObject().GetComponent<PointerClickHandler>();
  if (!handler)
    handler = picture->gameObject().AddComponent<PointerClickHandler>();
  handler->OnClick(
      engine::Callback<void(engine::PointerEventData&)>(this, &WarningPanel::OnImageClick));
  return this;
}

WarningPanel* WarningPanel::OnAccept(Action on_accept, bool close_on_accept) {
  engine::Button* button = is_empty_template ? nullptr : accept_button.get();
  if (!button)
    return this;
  button->gameObject().SetActive(true);
  // Listeners add up over repeated calls, as nothing is removed here; a hide bound twice does no
  // harm because HideMessage() ignores the second call.
  if (on_accept)
    button->onClick.AddListener(on_accept);
  if (close_on_accept)
    button->onClick.AddListener(HideAction());
  return this;
}

WarningPanel* WarningPanel::OnCancel(Action on_cancel, bool cloase_on_cancel) {
  engine::Button* button = is_empty_template ? nullptr : cancel_button.get();
  if (!button)
    return this;
  button->gameObject().SetActive(true);
  if (on_cancel)
    button->onClick.AddListener(on_cancel);
  if (cloase_on_cancel) {
    // Removing the hide before adding it keeps a single one and moves it behind the action just
    // added. This relies on two HideAction() callbacks of the same panel comparing equal.
    button->onClick.RemoveListener(HideAction());
    button->onClick.AddListener(HideAction());
  }
  return this;
}

WarningPanel* WarningPanel::OnFadeClick(Action on_fade_click, bool close_on_click) {
  // The old hide is taken out even when `close_on_click` is false, so the last call decides
  // whether a click closes the panel, while actions accumulate. Calling with (a, true) and then
  // (b, true) gives first a, hide and then a, b, hide.
  std::erase(click_on_fade, HideAction());
  if (on_fade_click)
    click_on_fade.push_back(std::move(on_fade_click));
  if (close_on_click)
    click_on_fade.push_back(HideAction());
  return this;
}

WarningPanel* WarningPanel::SetEndlessProgress(bool with_rotation) {
  engine::Image* indicator = process_indicator.get();
  // The flag keeps a second call from starting another sweep on the same indicator.
  if (endless_process_enabled || !indicator)
    return this;
  indicator->gameObject().SetActive(true);
  if (with_rotation)
    indicator->gameObject().AddComponent<EndlessRotation>();
  StartCoroutine(EndlessIndicatorAction(indicator));
  endless_process_enabled = true;
  return this;
}

WarningPanel* WarningPanel::HideMessage(float delay) {
  // This only arms the countdown; Update does the hiding. A delay of -10 or less leaves it
  // switched off.
  close_delay = delay;
  return this;
}

bool WarningPanel::TryGetToggleValue(bool& value) const {
  const engine::Toggle* check_box = is_empty_template ? nullptr : toggle.get();
  if (!check_box)
    return false;
  value = check_box->isOn();
  return true;
}

void WarningPanel::EndEndlessMode() {
  if (!endless_process_enabled)
    return;
  if (engine::Image* indicator = process_indicator.get()) {
    if (auto* rotation = indicator->gameObject().GetComponent<EndlessRotation>())
      engine::Destroy(rotation);
  }
  // This stops every coroutine of the panel, so one added for another purpose would end here too.
  StopAllCoroutines();
  endless_process_enabled = false;
}

void WarningPanel::HideProgressIndicator() {
  engine::Image* indicator = process_indicator.get();
  if (!indicator)
    return;
  // Clearing the endless mode as well keeps Show(true) from restarting the sweep when the panel is
  // uncovered later.
  EndEndlessMode();
  indicator->gameObject().SetActive(false);
}

void WarningPanel::SetProgress(float percent) {
  try {
    // The sweep has to end first, or it would overwrite the fill on its next step.
    EndEndlessMode();
    engine::Image* indicator = process_indicator.get();
    if (!indicator)
      throw engine::NullReferenceException();
    indicator->gameObject().SetActive(true);
    indicator->fillAmount = percent;
  } catch (const std::exception& e) {
    Utils::LogException(e, "Warning Panel progress");
  }
}

void WarningPanel::HideMessage() {
  // The panel lives on while its animation plays, so further clicks or countdown frames can still
  // arrive here.
  if (disposed)
    return;
  if (is_empty_template) {
    ExternalLinksManager::DeleteLink(this);
    // Only the component is destroyed, since its object is the service container and must stay.
    Destroy(this);
  } else {
    if (engine::Animator* animation = animator.get())
      animation->SetTrigger("Hide");
    DelayedCallHandler::DelayedCall(Action(this, &WarningPanel::DestroySelf), kDestroyDelay);
  }
  disposed = true;
  // A newer panel may be the agent by now, and hiding this older one must not put it out of reach.
  if (agent() == this)
    set_agent(nullptr);
}

void WarningPanel::DestroySelf() {
  ExternalLinksManager::DeleteLink(this);
  Destroy(&gameObject());
}

void WarningPanel::OnAcceptUpdate() {
  if (engine::Application::platform() == engine::Platform::Android) {
    // The panel stays open behind the store page.
    engine::Application::OpenURL(ConstSettings::GetApplicationMarketURL());
  } else {
    HideMessage();
  }
}

void WarningPanel::OnImageClick(engine::PointerEventData& /*eventData*/) {
  // Invoking the button's event runs everything OnAccept attached, including a hide if one was
  // bound.
  if (engine::Button* button = accept_button.get())
    button->onClick.Invoke();
}

void WarningPanel::Show(bool visible) {
  // Read before SetActive, which would otherwise hide whether the panel is really coming back.
  const bool was_active = gameObject().activeSelf();
  gameObject().SetActive(visible);
  if (!visible)
    return;
  // An uncovered panel becomes the agent again, even if it was active already, so the static calls
  // address the view on top.
  set_agent(this);
  if (was_active)
    return;
  if (engine::Animator* animation = animator.get())
    animation->SetTrigger("Show");
  // The flag survives being covered, so the sweep is started again here; the early return above
  // prevents a second one on a panel that stayed active.
  if (endless_process_enabled) {
    if (engine::Image* indicator = process_indicator.get())
      StartCoroutine(EndlessIndicatorAction(indicator));
  }
}

void WarningPanel::OnPointerClick(engine::PointerEventData& /*eventData*/) {
  // A copy: an action may change the list (a hide, a new fade action).
  const std::vector<Action> actions = click_on_fade;
  for (const Action& action : actions)
    action();
}

engine::Routine WarningPanel::EndlessIndicatorAction(engine::Handle<engine::Image> fillImage) {
  // The handle is read anew after each yield, so the sweep ends by itself once the indicator is
  // gone.
  while (engine::Image* indicator = fillImage.get()) {
    const float v = PingPong(engine::Time::unscaledTime());
    indicator->fillAmount = v;
    if (v < 0.01f || v > 0.99f) {
      const float x = indicator->transform().localScale.x;
      indicator->transform().localScale = {-x, 1, 1};
    }
    co_yield nullptr;
  }
}

void WarningPanel::Update() {
  // The default of -20 keeps the countdown idle. The test comes before the subtraction: a delay of
  // 1 with frames of 0.5 s goes to 0.5, 0 and -0.5, and the fourth Update hides the panel. Later
  // frames call HideMessage() again without effect until the value reaches -10.
  if (close_delay <= -10)
    return;
  if (close_delay < 0)
    HideMessage();
  close_delay -= static_cast<float>(engine::Time::unscaledDeltaTime());
}

void WarningPanel::AgentDestroy() {
  ExternalLinksManager::DeleteLink(this);
}

}  // namespace Kelvo
