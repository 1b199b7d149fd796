/*
 * Taps decorations on screen and checks which animator state each one shows. Make builds an object
 * with a collider for the pointer to hit, an Animator under the "Decoration" controller and the
 * Funn_elements under test. Press then taps a world point several times and records the state
 * after each tap. The object's name picks the behaviour: "Lampa" toggles, another name replays one
 * animation.
 */
#include "story/props/funn_elements.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/input.h"
#include "engine/objects/game_object.h"
#include "engine/physics/collider2d.h"
#include "tests/story/pointer_fixture.h"
#include "tests/support/animator_controllers.h"

namespace Bomsel::StoryTests {
namespace {

class FunnElementsTest : public PointerTest {
 protected:
  void SetUp() override {
    PointerTest::SetUp();
    // The controller declares no transitions, so a state stays until it is played by name, and the
    // state read after a tap is the one the tap chose.
    engine::testing::AddController("Decoration", R"({
      "clips": {"on": {"length": 0.2}, "off": {"length": 0.2}},
      "layers": [{"default": "Still", "states": [
        {"name": "Still"}, {"name": "anim", "clip": "on"}, {"name": "anim 0", "clip": "off"}]}]
    })");
  }
  Funn_elements* Make(const char* name, engine::Vector2 at) {
    engine::GameObject* go = engine::GameObject::Create(name);
    go->transform().localPosition = {at.x, at.y, 0};
    go->AddComponent<engine::BoxCollider2D>();
    go->AddComponent<engine::Animator>()->SetController("Decoration");
    return go->AddComponent<Funn_elements>();
  }
  // The states shown after each of `presses` taps on the point.
  std::vector<std::string> Press(engine::Vector2 at, int presses, const engine::Animator& shown) {
    std::vector<std::string> states;
    for (int i = 0; i < presses; ++i) {
      engine().input().Tap(ScreenOf(at));
      // Two frames carry one tap, the press and then the release, so the state is read after both.
      Tick(2);
      states.push_back(shown.currentStateName());
    }
    return states;
  }
};

TEST_F(FunnElementsTest, TheLampSwitchesOnAndOffAndOtherDecorationsPlayTheirAnimation) {
  Funn_elements* lamp = Make("Lampa", {-3, 0});
  Funn_elements* flower = Make("Flower", {3, 0});
  Tick();
  const auto& lamp_animator = *lamp->gameObject().GetComponent<engine::Animator>();
  EXPECT_EQ(Press({-3, 0}, 3, lamp_animator), (std::vector<std::string>{"anim", "anim 0", "anim"}));
  // Each tap flips check: true, false, true after three. The flower's stays false, as it has no
  // off state to remember.
  EXPECT_TRUE(lamp->check);

  const auto& flower_animator = *flower->gameObject().GetComponent<engine::Animator>();
  EXPECT_EQ(Press({3, 0}, 2, flower_animator), (std::vector<std::string>{"anim", "anim"}));
  EXPECT_FALSE(flower->check);
}

TEST_F(FunnElementsTest, ADecorationWithoutAnAnimatorOnlyLogs) {
  engine::GameObject* bare = engine::GameObject::Create("Lampa");
  bare->AddComponent<engine::BoxCollider2D>();
  auto* lamp = bare->AddComponent<Funn_elements>();
  Tick();
  // The bare lamp was left at the origin, so the tap goes to the middle of the screen.
  engine().input().Tap({960, 540});
  Tick(2);
  EXPECT_TRUE(log.Contains("Funn_elements: no animator on Lampa"));
  EXPECT_TRUE(lamp->check);
}

}  // namespace
}  // namespace Bomsel::StoryTests
