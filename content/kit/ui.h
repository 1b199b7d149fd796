// What a layout builds of the user interface: full-screen canvases, rectangles placed on a
// parent by an anchor (the one way to make one), covers stretched over their parent, image faces
// and labelled buttons. Positions and sizes are pixels of the 1920 x 1080 screen.
//
//   engine::GameObject* canvas = kit::MakeCanvas("Canvas");
//   engine::GameObject* menu =
//       kit::Rect("Menu", *canvas, {.anchor = {1, 1}, .position = {-405, -80}, .size = {260,
//       130}});
//   kit::Cover("AutoFade", *canvas, {.color = engine::Color::Black()})->SetActive(false);
//   kit::MakeButton(*menu, "ButtonExit", {.position = {65, 0}, .size = {110, 110}, .label =
//   "exit"});
#pragma once

#include <string>

#include "engine/math/math.h"
#include "engine/objects/game_object.h"
#include "engine/ui/graphic.h"
#include "engine/ui/selectable.h"

namespace content::kit {

// A full-screen overlay canvas on the sorting layer "UI" that takes taps.
engine::GameObject* MakeCanvas(std::string name);

struct RectDef {
  // Where on the parent it hangs (0..1 each way), and its centre's offset from there.
  engine::Vector2 anchor = {0.5f, 0.5f};
  engine::Vector2 position;
  engine::Vector2 size;
  // The point of the rectangle that `position` places (0..1 each way).
  engine::Vector2 pivot = {0.5f, 0.5f};
  // Stretched over the whole parent instead (anchor, position and size unused).
  bool stretch = false;
};
// A user-interface rectangle under `parent`.
engine::GameObject* Rect(std::string name, engine::GameObject& parent, const RectDef& def);
// Stretches a rectangle that exists (a template's root) over the whole of its parent.
void Stretch(engine::GameObject& object);

struct FaceDef {
  engine::Color color = engine::Color::White();
  // Whether taps stop on it.
  bool taps = true;
};
// An image on the object: a plain rectangle of its colour.
engine::Image* Face(engine::GameObject& object, const FaceDef& def);

// A picture stretched over `parent`.
engine::GameObject* Cover(std::string name, engine::GameObject& parent, const FaceDef& def);

struct ButtonDef {
  engine::Vector2 anchor = {0.5f, 0.5f};
  engine::Vector2 position;
  engine::Vector2 size = {110, 110};
  engine::Color color = engine::Color::White();
  // The caption, on the child "Text" over the face.
  std::string label;
};
// A button on `parent`: its face and its caption.
engine::Button* MakeButton(engine::GameObject& parent, std::string name, const ButtonDef& def);

}  // namespace content::kit
