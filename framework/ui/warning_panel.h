// The framework's one-off message box, built by chaining calls on a freshly shown panel.
//
// Each Show makes a new panel from the packaged template "WarningPanel" on the service canvas
// (beneath the fade screen unless `layer_above_fade`), optionally as an external-link view, and
// makes it the agent that the static calls address; an earlier panel stays on screen and
// working, but out of their reach. A panel shows only what its builders switch on: title,
// message, check box, picture, accept and cancel buttons, an endless or measured progress
// indicator. Hiding plays "Hide" on its animator and destroys the panel 0.5 s of real time later,
// also across a scene change. Without the template the panel is a bare component on the service
// container: the builders that touch a control do nothing on it, so callers chain on unchecked.
//
//   WarningPanel::Show("Do you want to quit ?", false, true)
//       ->OnAccept(engine::Callback<void()>(&engine::Application::Quit), false)
//       ->OnCancel(nullptr, true)
//       ->OnFadeClick(nullptr, true);
#pragma once

#include <string>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/callback.h"
#include "engine/objects/object.h"
#include "engine/objects/transform.h"
#include "engine/time/routine.h"
#include "engine/ui/graphic.h"
#include "engine/ui/pointer_events.h"
#include "engine/ui/selectable.h"
#include "framework/services/agent_object.h"
#include "framework/ui/external_links_manager.h"

namespace Kelvo {

class WarningPanel : public AgentObject<WarningPanel>,
                     public IExternalLinkView,
                     public engine::IPointerClickHandler {
 public:
  using Action = engine::Callback<void()>;

  static constexpr const char* template_path = "WarningPanel";

  // The template's parts (set when the template is built).
  engine::Handle<engine::Animator> animator;
  engine::Handle<engine::RectTransform> panel;
  engine::Handle<engine::Text> tigle_text;
  engine::Handle<engine::Text> warning_text;
  engine::Handle<engine::Toggle> toggle;
  engine::Handle<engine::Text> toggle_text;
  engine::Handle<engine::Image> image;
  engine::Handle<engine::Image> process_indicator;
  engine::Handle<engine::Button> accept_button;
  engine::Handle<engine::Button> cancel_button;

  // What a click on the background does, in the order appended.
  std::vector<Action> click_on_fade;
  // The template was missing: a bare component without any view.
  bool is_empty_template = false;
  bool endless_process_enabled = false;
  // The automatic close's countdown in seconds of real time; it counts only while above -10.
  float close_delay = -20;
  // Hiding has begun.
  bool disposed = false;

  // Whether a panel is the agent.
  static bool IsShown() { return agent() != nullptr; }
  static WarningPanel* Show(bool layer_above_fade, bool externalLink);
  static WarningPanel* Show(const std::string& message, bool layer_above_fade, bool externalLink);
  // The new-version notice; accepting opens the game's store page on Android.
  static WarningPanel* ShowUpdateApplication();
  // "Try again later"; the agent unchanged when there is one.
  static WarningPanel* ShowWarningTryLater(bool layer_above_fade, bool externalLink);
  // A localised "please wait" with an endless indicator, closed by a click beside it.
  static WarningPanel* ShowPleaseWait(bool layer_above_fade, bool externalLink);
  // Hides the agent, when there is one.
  static void Hide();

  WarningPanel* SetTitle(const std::string& message);
  WarningPanel* SetMessage(const std::string& message);
  // An empty caption hides the check box; otherwise it starts in `def_value`, with `on_toggle`
  // as its only listener (which does not hear that initial state).
  WarningPanel* SetToggle(const std::string& toggle_message, engine::Callback<void(bool)> on_toggle,
                          bool def_value);
  // Shows the picture `sprite`; a click on it counts as accept.
  WarningPanel* SetImage(const std::string& sprite);
  WarningPanel* OnAccept(Action on_accept, bool close_on_accept);
  // With `cloase_on_cancel` the cancel button hides the panel, once however often this is called.
  WarningPanel* OnCancel(Action on_cancel, bool cloase_on_cancel);
  WarningPanel* OnFadeClick(Action on_fade_click, bool close_on_click);
  WarningPanel* SetEndlessProgress(bool with_rotation);
  // Hides the panel after `delay` seconds of real time.
  WarningPanel* HideMessage(float delay);

  // The check box's state; false (and `value` untouched) on a panel without view.
  bool TryGetToggleValue(bool& value) const;
  void HideProgressIndicator();
  // Ends the endless mode and shows `percent` (0 to 1) of the indicator; failures are logged.
  void SetProgress(float percent);
  void HideMessage();
  void DestroySelf();
  void OnAcceptUpdate();
  void OnImageClick(engine::PointerEventData& eventData);

  bool IsStatic() const override { return false; }
  // Covered (false) or uncovered (true) by the ordered views.
  void Show(bool visible) override;
  // A click on the panel's own object, around its controls.
  void OnPointerClick(engine::PointerEventData& eventData) override;

  // The endless indicator's sweep: the fill rises and falls once a second each way (real time),
  // mirroring the indicator at both ends.
  static engine::Routine EndlessIndicatorAction(engine::Handle<engine::Image> fillImage);

 protected:
  // The automatic close.
  void Update() override;
  // Leaves the ordered views: they must not keep a panel that is gone.
  void AgentDestroy() override;

 private:
  Action HideAction() { return Action(this, &WarningPanel::HideMessage); }
  // Stops the endless sweep and its rotation.
  void EndEndlessMode();
};

}  // namespace Kelvo
