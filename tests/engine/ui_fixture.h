// A booted engine with helpers that build canvases and boxes at exact screen pixels, for tests of
// taps on the user interface. The screen is 1920 by 1080.
//
//   GameObject* canvas = MakeCanvas("Menu", 5);
//   GameObject* play = MakeBox(canvas, "Play", {100, 100, 200, 80});   // x, y, width, height
//   engine_.input().Tap({150, 120});
#pragma once

#include <string>

#include "engine/math/math.h"
#include "engine/objects/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic.h"
#include "tests/support/engine_fixture.h"

namespace engine::testing {

class UiInputTest : public EngineTest {
 protected:
  explicit UiInputTest(EngineOptions options = {}) : EngineTest(std::move(options)) {}

  // A screen-space canvas that takes taps.
  static GameObject* MakeCanvas(std::string name, int sortingOrder = 0) {
    GameObject* go = GameObject::Create(std::move(name), TransformKind::Rect);
    go->AddComponent<Canvas>()->sortingOrder = sortingOrder;
    go->AddComponent<GraphicRaycaster>();
    return go;
  }

  // An element at `r`, measured from the lower-left corner of `parent`'s rectangle.
  static GameObject* MakeRect(GameObject* parent, std::string name, Rect r) {
    GameObject* go = GameObject::Create(std::move(name), TransformKind::Rect);
    go->transform().SetParent(&parent->transform(), false);
    RectTransform* rect = go->rectTransform();
    rect->anchorMin = rect->anchorMax = rect->pivot = {0, 0};
    rect->anchoredPosition = {r.x, r.y};
    rect->sizeDelta = {r.width, r.height};
    return go;
  }

  // The same with an image.
  static GameObject* MakeBox(GameObject* parent, std::string name, Rect r) {
    GameObject* go = MakeRect(parent, std::move(name), r);
    go->AddComponent<Image>();
    return go;
  }

  // The event system with its input module, as a scene has it.
  static EventSystem* MakeEventSystem() {
    GameObject* go = GameObject::Create("EventSystem");
    auto* system = go->AddComponent<EventSystem>();
    go->AddComponent<StandaloneInputModule>();
    return system;
  }
};

}  // namespace engine::testing
