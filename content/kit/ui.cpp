/*
 * Creates user-interface objects and fills in their rectangle, image and caption fields. Rect
 * gives a new child its parent and its place; Cover and MakeButton go through it and then add a
 * Face, while MakeCanvas makes a root with no parent. Stretch works on a rectangle that already
 * exists, and Rect calls it for a stretched one.
 */
#include "content/kit/ui.h"

#include <utility>

#include "engine/ui/canvas.h"

namespace content::kit {

engine::GameObject* MakeCanvas(std::string name) {
  engine::GameObject* canvas =
      engine::GameObject::Create(std::move(name), engine::TransformKind::Rect);
  engine::RectTransform& rect = *canvas->rectTransform();
  rect.anchorMin = {0, 0};
  rect.anchorMax = {1, 1};
  rect.sizeDelta = {0, 0};
  canvas->AddComponent<engine::Canvas>()->sortingLayerName = "UI";
  canvas->AddComponent<engine::CanvasScaler>();
  canvas->AddComponent<engine::GraphicRaycaster>();
  return canvas;
}

engine::GameObject* Rect(std::string name, engine::GameObject& parent, const RectDef& def) {
  engine::GameObject* object =
      engine::GameObject::Create(std::move(name), engine::TransformKind::Rect);
  // The parent is set first, so the anchors and offsets written below are relative to it; false
  // keeps the local values instead of the world position.
  object->transform().SetParent(&parent.transform(), false);
  engine::RectTransform& rect = *object->rectTransform();
  rect.pivot = def.pivot;
  if (def.stretch) {
    Stretch(*object);
  } else {
    // With both anchors on one point, sizeDelta is the full size: {260, 130} gives 260 by 130
    // pixels. With anchors apart it is added to the span between them, which is why Stretch sets
    // it to zero.
    rect.anchorMin = rect.anchorMax = def.anchor;
    rect.anchoredPosition = def.position;
    rect.sizeDelta = def.size;
  }
  return object;
}

void Stretch(engine::GameObject& object) {
  engine::RectTransform& rect = *object.rectTransform();
  rect.anchorMin = {0, 0};
  rect.anchorMax = {1, 1};
  rect.anchoredPosition = {0, 0};
  rect.sizeDelta = {0, 0};
}

engine::Image* Face(engine::GameObject& object, const FaceDef& def) {
  auto* image = object.AddComponent<engine::Image>();
  image->color = def.color;
  image->raycastTarget = def.taps;
  return image;
}

engine::GameObject* Cover(std::string name, engine::GameObject& parent, const FaceDef& def) {
  engine::GameObject* object = Rect(std::move(name), parent, {.stretch = true});
  Face(*object, def);
  return object;
}

engine::Button* MakeButton(engine::GameObject& parent, std::string name, const ButtonDef& def) {
  engine::GameObject* object = Rect(
      std::move(name), parent, {.anchor = def.anchor, .position = def.position, .size = def.size});
  engine::Image* face = Face(*object, {.color = def.color});
  auto* button = object->AddComponent<engine::Button>();
  button->targetGraphic = face;
  // Made even when the label is empty, so each button has this child.
  engine::GameObject* text = Rect("Text", *object, {.stretch = true});
  auto* caption = text->AddComponent<engine::Text>();
  caption->text = def.label;
  caption->color = engine::Color::Black();
  caption->alignment = engine::TextAnchor::MiddleCenter;
  caption->fontSize = 28;
  return button;
}

}  // namespace content::kit
