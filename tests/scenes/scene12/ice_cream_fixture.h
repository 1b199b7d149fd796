// A test fixture for the ice-cream stand: the story fixture's engine (10 frames a second) with
// the packaged clips, the stand's templates and its scene "Scene12" loaded with the level's
// script stopped, so a test drives the order steps itself; taps on objects by name; and the
// level's static state put back after each test.
//
//   class TapsTest : public Bomsel::IceCreamTests::IceCreamTest {};
//   TEST_F(TapsTest, Serves) {
//     level_->OverrideParamsEasy(1, true, "icecream_Cherry", "");
//     TapOn("icecream_Cherry");
//   }
#pragma once

#include <string>

#include "content/scene12_layout.h"
#include "engine/camera.h"
#include "engine/input.h"
#include "engine/objects/game_object.h"
#include "scenes/scene12/scene12.h"
#include "story/relay/animator_event_targets.h"
#include "tests/story/story_fixture.h"

namespace Bomsel::IceCreamTests {

class IceCreamTest : public StoryTests::StoryTest {
 protected:
  void SetUp() override {
    StoryTest::SetUp();
    UsePackagedClips();
    content::RegisterScene12Templates(engine().resources());
    engine().scenes().Register("Scene12", 5, content::BuildScene12);
    engine().scenes().LoadNow("Scene12");
    Tick();
    level_ = Scene12::instance.get();
    level_->StopAllCoroutines();
  }

  // Taps the middle of the active object of that name (down next frame, up the one after) and
  // runs the frame it goes down in.
  void TapOn(const std::string& name) {
    engine::GameObject* object = engine::GameObject::Find(name);
    ASSERT_NE(object, nullptr) << name;
    const engine::Vector3 at = object->transform().position();
    const engine::Vector3 screen = engine::Camera::main()->WorldToScreenPoint(at);
    engine().input().Tap({screen.x, screen.y});
    Tick();
  }

  Scene12* level_ = nullptr;
};

}  // namespace Bomsel::IceCreamTests
