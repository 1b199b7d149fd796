/*
 * Taps buttons that carry pause components and checks the state that PauseManager holds
 * afterwards. A PauseButton asks for the state in its pause flag, while a PauseToggleButton flips
 * whatever state holds. The second test checks that such a button can still animate while the game
 * stands still.
 */
#include "framework/game/pause_button.h"

#include <gtest/gtest.h>

#include "engine/animation/animator.h"
#include "engine/time/time.h"
#include "engine/ui/selectable.h"
#include "framework/services/pause_manager.h"
#include "tests/framework/ui/tap_fixture.h"
#include "tests/support/animator_controllers.h"

namespace Kelvo::UiTests {
namespace {

class PauseButtonTest : public TapTest {
 protected:
  void TearDown() override {
    // The pause state sits behind static calls and not in the fixture, so a test that ends paused
    // has to undo it here or the state could outlast the test.
    if (PauseManager::IsPaused())
      PauseManager::SetPause(false);
    TapTest::TearDown();
  }
  template <class Handler>
  Handler* MakeButton(const char* name, engine::Rect where) {
    engine::GameObject* go = MakeBox(name, where);
    go->AddComponent<engine::Button>();
    return go->AddComponent<Handler>();
  }
};

TEST_F(PauseButtonTest, ButtonsAskForTheirStateOrToggleIt) {
  auto* pause = MakeButton<PauseButton>("Pause", {0, 0, 100, 100});
  pause->pause = true;
  auto* resume = MakeButton<PauseButton>("Resume", {200, 0, 100, 100});
  auto* toggle = MakeButton<PauseToggleButton>("Toggle", {400, 0, 100, 100});

  TapOn(&pause->gameObject());
  EXPECT_TRUE(PauseManager::IsPaused());
  // Another tap on the same button asks for the state that already holds, so the game stays
  // paused. A toggle would resume it.
  TapOn(&pause->gameObject());
  EXPECT_TRUE(PauseManager::IsPaused());
  TapOn(&resume->gameObject());
  EXPECT_FALSE(PauseManager::IsPaused());
  TapOn(&toggle->gameObject());
  EXPECT_TRUE(PauseManager::IsPaused());
  EXPECT_EQ(engine::Time::timeScale(), 0);
  TapOn(&toggle->gameObject());
  EXPECT_FALSE(PauseManager::IsPaused());
}

TEST_F(PauseButtonTest, ButtonAnimatorPlaysOnWhileTheGameIsPaused) {
  engine::GameObject* go = MakeBox("Pause", {0, 0, 100, 100});
  go->AddComponent<engine::Button>();
  engine::testing::AddController("PauseButton", R"({
    "parameters": [{"name": "Pressed", "type": "trigger"}],
    "clips": {"Pressed": {"length": 0.2}},
    "layers": [{"states": [
      {"name": "Normal", "transitions": [{"to": "Pressed", "conditions": [{"parameter": "Pressed"}]}]},
      {"name": "Pressed", "clip": "Pressed", "transitions": [{"to": "Normal", "exitTime": 1}]}
    ]}]
  })");
  auto* animator = go->AddComponent<engine::Animator>();
  animator->SetController("PauseButton");
  go->AddComponent<PauseToggleButton>();
  EXPECT_EQ(animator->updateMode, engine::AnimatorUpdateMode::UnscaledTime);

  PauseManager::SetPause(true);
  animator->SetTrigger("Pressed");
  Tick();
  EXPECT_EQ(animator->currentStateName(), "Pressed");
  // The state leaves at exit time 1, the end of its 0.2 s clip, so coming back to Normal proves
  // that the clip advanced during the pause.
  Tick(2);
  EXPECT_EQ(animator->currentStateName(), "Normal");
}

}  // namespace
}  // namespace Kelvo::UiTests
