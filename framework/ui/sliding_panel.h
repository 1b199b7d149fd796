// A panel that slides the language list in and out, turning an arrow as it goes.
//
// Hidden, the panel sits at local position (0, 0, 0); shown, at slide_direction times its own
// width and height. Each ShowMenu flips the state, abandoning a slide under way where it is, and
// both the panel and the optional arrow (the rotator, 180 degrees when shown) move at constant
// speed over sliderDeuration seconds of game time. Opening it scrolls the list to the current
// language's toggle on the next frame.
//
//   auto* menu = panel->AddComponent<Kelvo::Localization::SlidingPanel>();
//   menu->slide_direction = {0, -1};  // out downwards by its own height (a scene setting)
//   button->onClick.AddListener(engine::Callback<void()>(menu, &SlidingPanel::ShowMenu));
#pragma once

#include <vector>

#include "engine/math/math.h"
#include "engine/objects/component.h"
#include "engine/objects/object.h"
#include "engine/objects/transform.h"
#include "engine/ui/scroll_rect.h"
#include "framework/ui/lang_toggle.h"

namespace Kelvo::Localization {

class SlidingPanel : public engine::Component {
 public:
  // The panel starts hidden (a scene setting).
  bool default_hidden = true;
  bool sliderShown = false;
  // A slide is running.
  bool isMoving = false;
  // The panel's own rectangle.
  engine::Handle<engine::RectTransform> Slider;
  // An arrow turned while sliding (a scene setting; optional).
  engine::Handle<engine::Transform> Rotator;
  // The scroll view of the language toggles (a scene setting; else the first one found below).
  engine::Handle<engine::ScrollRect> scroller;
  // The shown position as multiples of the panel's width and height (a scene setting).
  engine::Vector2 slide_direction = {};
  // Seconds a slide takes.
  float sliderDeuration = 0.5f;
  // The active language toggles under the scroll view's content, in order.
  std::vector<engine::Handle<LangToggle>> children;

  // Slides the panel in or out (bound to a button in the scene).
  void ShowMenu();
  // Shown: (width of `t` times slide_direction.x, height of `t` times slide_direction.y);
  // hidden: (0, 0).
  engine::Vector2 GetSlidingTarget(bool show, const engine::RectTransform& t) const;
  // The scroll position of the toggle at `active_item`: 1 with fewer than two toggles.
  float GetScrollPos(int active_item) const;
  // A vertical view scrolls to 1 - pos (the top is 1), a horizontal one to pos.
  void ScrollToActive(float pos);
  void OnStopMove();

 protected:
  void Awake() override;
  void Start() override;
  // The first frame's set-up: the list, the arrow and the hidden position.
  virtual void Init();
};

}  // namespace Kelvo::Localization
