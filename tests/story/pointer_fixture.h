// The story fixture with a main camera (at depth -10, looking at the origin, on a 1920 x 1080
// screen), so tests can point at world places: taps and drags land where the camera shows them.
//
//   class DoorTest : public Bomsel::StoryTests::PointerTest {};
//   TEST_F(DoorTest, Opens) {
//     engine().input().Tap(ScreenOf({2, 0}));
//     Tick(2);
//   }
#pragma once

#include "engine/camera.h"
#include "engine/device.h"
#include "engine/math/math.h"
#include "engine/objects/game_object.h"
#include "tests/story/story_fixture.h"

namespace Bomsel::StoryTests {

class PointerTest : public StoryTest {
 protected:
  void SetUp() override {
    StoryTest::SetUp();
    engine::Screen::SetResolution(1920, 1080);
    engine::GameObject* go = engine::GameObject::Create("Main Camera");
    go->tag = "MainCamera";
    go->transform().localPosition = {0, 0, -10};
    camera_ = go->AddComponent<engine::Camera>();
  }

  // Where the camera shows a world point on the screen.
  engine::Vector2 ScreenOf(engine::Vector2 world) const {
    const engine::Vector3 screen = camera_->WorldToScreenPoint({world.x, world.y, 0});
    return {screen.x, screen.y};
  }

  engine::Camera* camera_ = nullptr;
};

}  // namespace Bomsel::StoryTests
