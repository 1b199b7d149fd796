// The root of a user-interface tree and the components that decide how it meets the screen.
//
// A canvas object holds a Canvas (how and in which order it is drawn), usually a CanvasScaler
// (how its units follow the screen size) and a GraphicRaycaster (taps reach its graphics). A
// CanvasGroup fades and locks a whole branch at once. Headless, these are settings only.
//
//   GameObject* go = GameObject::Create("ServiceCanvas", TransformKind::Rect);
//   go->AddComponent<Canvas>()->sortingOrder = 32766;
#pragma once

#include <string>

#include "engine/math/math.h"
#include "engine/objects/cloneable.h"
#include "engine/objects/component.h"
#include "engine/objects/watched.h"

namespace engine {

enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };

class Canvas : public Cloneable<Canvas> {
 public:
  // The settings that decide taps are Watched (engine/objects/watched.h).
  Watched<RenderMode> renderMode = RenderMode::ScreenSpaceOverlay;
  // The sorting layer it draws in, by name; within a layer, canvases with higher orders draw
  // over lower ones.
  std::string sortingLayerName = "Default";
  Watched<int> sortingOrder = 0;
  // A nested canvas uses its own sorting order instead of its parent's.
  Watched<bool> overrideSorting = false;
};

class CanvasScaler : public Cloneable<CanvasScaler> {
 public:
  enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize, ConstantPhysicalSize };
  enum class ScreenMatchMode { MatchWidthOrHeight, Expand, Shrink };

  ScaleMode uiScaleMode = ScaleMode::ConstantPixelSize;
  ScreenMatchMode screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
  // The screen size the layout was made for (ScaleWithScreenSize).
  Vector2 referenceResolution = {800, 600};
  // 0 follows the width, 1 the height (MatchWidthOrHeight).
  float matchWidthOrHeight = 0;
};

class GraphicRaycaster : public Cloneable<GraphicRaycaster> {};

class CanvasGroup : public Cloneable<CanvasGroup> {
 public:
  float alpha = 1;
  bool interactable = true;
  Watched<bool> blocksRaycasts = true;
};

}  // namespace engine
