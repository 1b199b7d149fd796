/*
 * Registers a builder for the rate-me panel under the resource name the rating module defines, so
 * the module and this layout can't drift apart on it. The builder fills the root it is handed with
 * a canvas, a full-screen backdrop and a framed box of text, stars and buttons. It gives the parts
 * their looks and sizes, while the RateMePlugin component added to each carries its behaviour. The
 * root is switched off only after everything is in place.
 */
#include "content/rate_me_templates.h"

#include <string>

#include "content/kit/ui.h"
#include "engagement/rateme/rate_me_components.h"
#include "engagement/rateme/rate_me_module.h"
#include "engine/objects/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/selectable.h"

namespace content {
namespace {

constexpr float kStar = 120;
constexpr float kStarGap = 24;

// Places a button 90 above the bottom edge of its parent, x from the middle. The result of
// MakeButton is dereferenced at once, so it must not be null.
engine::Button& CaptionedButton(engine::GameObject& parent, const char* name, float x,
                                engine::Color color, const char* caption) {
  return *kit::MakeButton(parent, name,
                          {.anchor = {0.5f, 0},
                           .position = {x, 90},
                           .size = {300, 110},
                           .color = color,
                           .label = caption});
}

void BuildRateMeCanvas(engine::GameObject& root) {
  kit::Stretch(root);
  auto* canvas = root.AddComponent<engine::Canvas>();
  canvas->sortingLayerName = "UI";
  // A high order within the "UI" layer, so that the dialogue draws over canvases there with a
  // lower one.
  canvas->sortingOrder = 1000;
  root.AddComponent<engine::CanvasScaler>();
  // Without a raycaster on this canvas, taps would not reach the stars and buttons.
  root.AddComponent<engine::GraphicRaycaster>();

  engine::GameObject* panel = kit::Rect("RateMePanel", root, {.stretch = true});
  // The darkness comes from the module's own constant, so it is changed there and not here.
  kit::Face(*panel, {.color = {0, 0, 0, RateMePlugin::target_alpha}});
  panel->AddComponent<RateMePlugin::PanelScript>();

  engine::GameObject* frame =
      kit::Rect("RateMeFrame", *panel, {.position = {0, 0}, .size = {1100, 620}});
  kit::Face(*frame, {.color = {0.98f, 0.95f, 0.86f, 1}});

  engine::GameObject* line = kit::Rect(
      "RateMeText", *frame, {.anchor = {0.5f, 1}, .position = {0, -100}, .size = {1000, 140}});
  auto* text = line->AddComponent<engine::Text>();
  text->color = engine::Color::Black();
  text->alignment = engine::TextAnchor::MiddleCenter;
  text->fontSize = 48;
  // The wording isn't set here and its length varies by language; best fit shrinks a long line to
  // stay within the 1000 by 140 box.
  text->resizeTextForBestFit = true;
  text->raycastTarget = false;
  line->AddComponent<RateMePlugin::TextScript>();

  // The row is 5 * 120 + 4 * 24 = 696 wide; the middles run from 60 to 60 + 4 * 144 = 636, so the
  // last star ends exactly at 696.
  engine::GameObject* stars = kit::Rect(
      "RateMeStars", *frame, {.position = {0, 40}, .size = {5 * kStar + 4 * kStarGap, kStar}});
  for (int k = 1; k <= 5; ++k) {
    engine::GameObject* star = kit::Rect("RateMeStar" + std::to_string(k), *stars,
                                         {.anchor = {0, 0.5f},
                                          .position = {kStar / 2 + (k - 1) * (kStar + kStarGap), 0},
                                          .size = {kStar, kStar}});
    star->AddComponent<engine::Button>()->targetGraphic =
        kit::Face(*star, {.color = {1, 0.8f, 0.15f, 1}});
    // Apart from name and place, this flag is all that sets the stars apart; changing the 4 moves
    // the line between a poor and a good rating.
    star->AddComponent<RateMePlugin::StarScript>()->positive = k >= 4;
  }

  // Each script goes on the same object as its button, reached through the reference that
  // CaptionedButton returns.
  CaptionedButton(*frame, "RateMeClose", -200, {0.7f, 0.7f, 0.72f, 1}, "Close")
      .gameObject()
      .AddComponent<RateMePlugin::CloseButton>();
  CaptionedButton(*frame, "RateMeRate", 200, {0.35f, 0.75f, 0.35f, 1}, "Rate")
      .gameObject()
      .AddComponent<RateMePlugin::RateButtonScript>();
  // Its copy wakes when the dialogue shows it.
  root.SetActive(false);
}

}  // namespace

// Must run before the dialogue is first asked for, as the panel is found by this name. The root is
// of the Rect kind because the builder begins by stretching it and hangs interface rectangles
// under it.
void RegisterRateMeTemplates(engine::Resources& resources) {
  resources.RegisterTemplate(std::string(RateMePlugin::RateMeModule::panel_resource),
                             engine::TransformKind::Rect, BuildRateMeCanvas);
}

}  // namespace content
