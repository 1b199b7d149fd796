// The base of the framework's modal dialogue panels: content that scales in and out behind a
// background that catches clicks.
//
// A panel component sits on an object that stays active; its content rectangle `pannel` and its
// background `blocker` are objects of their own that it activates while shown. Showing and hiding
// animate the content's scale over `anim_duration` seconds of real time, so panels open and
// close while the game is paused; every animation lasts that long, also one that reverses a
// half-finished one. A click on the background closes the panel, but not one during the opening
// animation or in the frame after it. With `contains_external_links` the panel is an ordered
// view (framework/ui/ordered_views_manager.h) while shown; covered by a higher view it closes
// (`disable_on_overlap_view`) or hides until uncovered. Every panel starts hidden.
//
//   auto* panel = root->AddComponent<Kelvo::DialoguePanel>();   // root inactive while set up
//   panel->pannel = content->rectTransform();
//   panel->blocker = background;
//   panel->ShowPannel(true, /*use_tween=*/true);
#pragma once

#include "engine/callback.h"
#include "engine/math/math.h"
#include "engine/objects/component.h"
#include "engine/objects/game_object.h"
#include "engine/objects/game_static.h"
#include "engine/objects/object.h"
#include "engine/objects/transform.h"
#include "engine/ui/pointer_events.h"
#include "framework/services/safe_event.h"
#include "framework/ui/ordered_views_manager.h"
#include "framework/ui/pointer_click_handler.h"

namespace Kelvo {

class DialoguePanel : public engine::Component, public IOrderedView {
 public:
  // Raised by every panel, with true or false, each time it activates or deactivates its objects.
  static inline engine::GameStatic<SafeEvent<void(bool)>> OnVisibleChanged;

  // Scene settings.
  engine::Handle<engine::RectTransform> pannel;
  engine::Handle<engine::GameObject> blocker;
  // Seconds of real time a full show or hide takes.
  float anim_duration = 0.2f;
  bool contains_external_links = false;
  bool disable_on_overlap_view = true;
  // The order the panel takes among the ordered views (0: above the top one).
  int order_of_view = 0;

  // The state last asked for.
  bool pannel_shown = false;
  engine::Handle<PointerClickHandler> blocker_handler;
  // Background clicks before this real time are ignored.
  double timeAllowBlocker = 0;

  // Told by the ordered views whether the panel is shown.
  void OnVisibilityChanged(bool visible) override;
  // Shows (true) or hides (false) the panel, animated or at once.
  virtual void ShowPannel(bool param, bool use_tween);
  // Animated, to the opposite of what was last asked for.
  void TogglePannel();
  // The reaction to a click on the background: hides the panel.
  virtual void OnBlockerClick();
  // Registers the ordered view (when configured) and activates the objects; without animation.
  void ActivateView();
  // Removes the ordered view and deactivates the objects; without animation.
  void DeactivateView();

 protected:
  // Finds the click handler of the background, adding one when it has none.
  void Awake() override;
  // Hides at once: every panel starts hidden.
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

  virtual void TweenAnimation(bool show, engine::Callback<void()> complete);
  virtual void NoTweenAction(bool show);
  // Activates or deactivates the content and the background, then raises OnVisibleChanged.
  virtual void ActivatePanelObjects(bool param);

 private:
  void BlockerClicked(engine::PointerEventData& eventData);
  void SetPannelScale(engine::Vector3 scale);
  void AddOrderedView();
  void RemoveOrderedView();
};

}  // namespace Kelvo
