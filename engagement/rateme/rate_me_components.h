// The parts of the rate-me panel. Their static events are the rate-me module's inputs.
//
//   PanelScript       the panel root: a backdrop that fades in to 100/255, a link out of the app
//                     in the overlay stack, the voice line played while it is shown
//   TextScript        the localised line, shown each time it is enabled
//   StarScript        a star: a tap lights it and every star at or left of it (OnStarClicked)
//   RateButtonScript  the rate button: waits for a star unless `ignoreStars` (OnRateClicked)
//   CloseButton       the close button (OnClose)
//
// Each button part needs an engine::Button on its object; a star also its image.
//
//   star->AddComponent<RateMePlugin::StarScript>()->positive = true;
#pragma once

#include "engine/animation/animator.h"
#include "engine/event.h"
#include "engine/objects/cloneable.h"
#include "engine/objects/game_static.h"
#include "engine/objects/object.h"
#include "engine/ui/graphic.h"
#include "engine/ui/selectable.h"
#include "framework/ui/external_links_manager.h"

namespace RateMePlugin {

// The alpha of a dimmed star and of the backdrop.
inline constexpr float target_alpha = 100.0f / 255.0f;

class PanelScript : public engine::Cloneable<PanelScript>, public Kelvo::IExternalLinkView {
 public:
  bool IsStatic() const override { return false; }
  // Scales the panel to 1 or 0 instead of deactivating it.
  void Show(bool visible) override;
  // Moves the backdrop's alpha towards 100/255 by at most `step` (a negative step moves it away)
  // and returns the new alpha.
  float SetAlpha(float step);

  engine::Handle<engine::Image> img;
  bool animate = false;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
};

class TextScript : public engine::Cloneable<TextScript> {
 public:
  engine::Handle<engine::Text> txt;

 protected:
  void Awake() override;
  void OnEnable() override;
};

class StarScript : public engine::Cloneable<StarScript> {
 public:
  // Whether this star counts as a good rating (set in the panel).
  bool positive = false;
  engine::Handle<engine::Image> img;

  // (positive flag of the tapped star, its x position)
  static inline engine::GameStatic<engine::Event<void(bool, float)>> OnStarClicked{
      engine::EventOptions{.log_prefix = "RateMeModule"}};

  void OnClick();
  // Lights itself when at or left of the tapped star, else dims to 100/255.
  void OnStarTapped(bool positive_star, float x);

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
};

class RateButtonScript : public engine::Cloneable<RateButtonScript> {
 public:
  bool ignoreStars = false;
  engine::Handle<engine::Animator> animator;
  engine::Handle<engine::Button> btn;

  static inline engine::GameStatic<engine::Event<void()>> OnRateClicked{
      engine::EventOptions{.log_prefix = "RateMeModule"}};

  void OnClick();
  void OnStarTapped(bool positive_star, float x);

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
};

class CloseButton : public engine::Cloneable<CloseButton> {
 public:
  static inline engine::GameStatic<engine::Event<void()>> OnClose{
      engine::EventOptions{.log_prefix = "RateMeModule"}};

  void OnClick();

 protected:
  void Awake() override;
};

}  // namespace RateMePlugin
