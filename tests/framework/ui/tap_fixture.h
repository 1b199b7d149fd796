// A framework test with a screen-space canvas and an event system, where tests tap boxes as a
// player's finger would.
//
//   class ClickTest : public Kelvo::UiTests::TapTest {};
//   TEST_F(ClickTest, ...) {
//     engine::GameObject* box = MakeBox("Play", {0, 0, 100, 100});
//     box->AddComponent<PointerClickHandler>()->OnClick(...);
//     TapOn(box);
//   }
#pragma once

#include <string>

#include "engine/math/math.h"
#include "engine/objects/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic.h"
#include "engine/ui/screen_rect.h"
#include "tests/framework/services/framework_fixture.h"

namespace Kelvo::UiTests {

class TapTest : public ServiceTests::FrameworkTest {
 protected:
  void SetUp() override {
    FrameworkTest::SetUp();
    canvas_ = engine::GameObject::Create("Canvas", engine::TransformKind::Rect);
    canvas_->AddComponent<engine::Canvas>();
    canvas_->AddComponent<engine::GraphicRaycaster>();
    engine::GameObject* events = engine::GameObject::Create("EventSystem");
    events->AddComponent<engine::EventSystem>();
    events->AddComponent<engine::StandaloneInputModule>();
  }

  // A box with an image at `r` (x, y, width, height in pixels from the lower-left corner).
  engine::GameObject* MakeBox(std::string name, engine::Rect r) {
    engine::GameObject* go =
        engine::GameObject::Create(std::move(name), engine::TransformKind::Rect);
    go->transform().SetParent(&canvas_->transform(), false);
    engine::RectTransform* rect = go->rectTransform();
    rect->anchorMin = rect->anchorMax = rect->pivot = {0, 0};
    rect->anchoredPosition = {r.x, r.y};
    rect->sizeDelta = {r.width, r.height};
    go->AddComponent<engine::Image>();
    return go;
  }

  // A finger taps the middle of `object` and lifts; the two frames run.
  void TapOn(const engine::GameObject* object) {
    engine().input().Tap(engine::CenterOf(engine::ScreenRectOf(*object->rectTransform())), 0);
    Tick(2);
  }

  engine::GameObject* canvas_ = nullptr;
};

}  // namespace Kelvo::UiTests
