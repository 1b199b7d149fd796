/*
 * Lays out a camera, a canvas and one panel holding a question, a row of five stars and two answer
 * buttons. No click is wired here: the RateMePanel component finds the parts by name, so renaming
 * "table", "star1" to "star5", "true" or "false" breaks the panel. The component is added before
 * those children exist, so it can look them up only once the building is done.
 */
#include "content/rate_me_scene_layout.h"

#include <string>

#include "content/kit/ui.h"
#include "content/kit/world.h"
#include "engagement/rateme/rate_me_panel.h"
#include "engine/camera.h"
#include "engine/ui/graphic.h"
#include "engine/ui/selectable.h"
#include "framework/ui/canvas_constructor.h"

namespace content {
namespace {

using Kelvo::CanvasConstructor;

// Anchors are given as left, bottom, right, top; equal pairs pin a rectangle to one point, and
// unequal ones stretch it with its parent.
constexpr engine::Vector4 kMiddle = {0.5f, 0.5f, 0.5f, 0.5f};
constexpr float kStar = 140;
constexpr float kStarGap = 30;

// A button of the panel with its face and a caption.
engine::GameObject* PanelButton(engine::RectTransform* panel, const char* name, engine::Vector2 at,
                                engine::Color color, const char* caption) {
  // AddObject fills this in with the new button's rectangle, which the caption then needs as its
  // parent.
  engine::RectTransform* rect = nullptr;
  engine::GameObject* button =
      CanvasConstructor::AddObject(name, panel, rect, {0.5f, 0, 0.5f, 0}, {at.x, at.y, 300, 110});
  button->AddComponent<engine::Button>()->targetGraphic = kit::Face(*button, {.color = color});
  engine::Text* text = CanvasConstructor::AddText(rect, {0, 0, 1, 1}, {0, 0, 0, 0});
  text->text = caption;
  text->fontSize = 48;
  // The caption covers the whole button, so it must let presses through to the face beneath.
  text->raycastTarget = false;
  return button;
}

}  // namespace

void BuildRateMeScene(engine::Scene&) {
  kit::MakeCamera({.background = {0.55f, 0.75f, 0.95f, 1}});
  engine::GameObject* canvas = kit::MakeCanvas("RateMeCanvas");

  engine::RectTransform* panel_rect = nullptr;
  engine::GameObject* panel = CanvasConstructor::AddObject("RateMePanel", &canvas->transform(),
                                                           panel_rect, kMiddle, {0, 0, 1100, 620});
  kit::Face(*panel, {.color = {0.98f, 0.95f, 0.86f, 1}});
  auto* rate = panel->AddComponent<RateMePanel>();
  rate->imageStarTrue = "star_on";
  rate->imageStarFalse = "star_off";

  // Stretched across the panel's top edge, so the width of -80 is taken off the panel's own: 1100
  // - 80 = 1020.
  engine::Text* title =
      CanvasConstructor::AddText(panel_rect, {0, 1, 1, 1}, {0, -90, -80, 120}, 0.5f, 0.5f);
  title->gameObject().set_name("Title");
  title->text = "Do you like Bomsel? Light the stars!";
  title->fontSize = 56;

  engine::RectTransform* table = nullptr;
  // Five stars and four gaps: 5 * 140 + 4 * 30 = 820. Star k's middle is measured from the row's
  // left end: 70 for the first and 70 + 4 * 170 = 750 for the fifth, whose right side then meets
  // the row's end at 820.
  CanvasConstructor::AddObject("table", panel_rect, table, kMiddle,
                               {0, 20, 5 * kStar + 4 * kStarGap, kStar});
  for (int k = 1; k <= 5; ++k) {
    engine::RectTransform* rect = nullptr;
    engine::GameObject* star =
        CanvasConstructor::AddObject("star" + std::to_string(k), table, rect, {0, 0.5f, 0, 0.5f},
                                     {kStar / 2 + (k - 1) * (kStar + kStarGap), 0, kStar, kStar});
    star->AddComponent<engine::Button>()->targetGraphic =
        kit::Face(*star, {.color = {1, 0.8f, 0.15f, 1}});
  }

  // At 200 either side of the middle and 300 wide, the two buttons leave 100 between them.
  PanelButton(panel_rect, "false", {-200, 100}, {0.7f, 0.7f, 0.72f, 1}, "Later");
  PanelButton(panel_rect, "true", {200, 100}, {0.35f, 0.75f, 0.35f, 1}, "Rate");
}

}  // namespace content
