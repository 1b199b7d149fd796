/*
 * Checks that a CanvasBlocker announces a lock while it is active and enabled, and takes the taps
 * over its area. The fixture records both of its static events.
 */
#include "framework/ui/canvas_blocker.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/selectable.h"
#include "tests/framework/ui/tap_fixture.h"

namespace Kelvo::UiTests {
namespace {

class CanvasBlockerTest : public TapTest {
 protected:
  void SetUp() override {
    TapTest::SetUp();
    // Subscribed before a blocker is made, because the first lock notice is sent while
    // AddComponent runs.
    CanvasBlocker::OnCanvasLocked +=
        CanvasBlocker::Callback::FromLambda([this](bool locked) { locks_.push_back(locked); });
    CanvasBlocker::OnClick += CanvasBlocker::ActionCallback::FromLambda([this] { ++clicks_; });
  }

  std::vector<bool> locks_;
  int clicks_ = 0;
};

// Notices follow changes of the combined state, enabled and active. Enabling the component on an
// inactive object changes nothing, activating the object then locks, and destroying it unlocks by
// the end of the next frame.
TEST_F(CanvasBlockerTest, LockedWhileEnabled) {
  engine::GameObject* box = MakeBox("Blocker", {0, 0, 1920, 1080});
  auto* blocker = box->AddComponent<CanvasBlocker>();
  EXPECT_EQ(locks_, (std::vector<bool>{true}));

  blocker->set_enabled(false);
  box->SetActive(false);  // already off: no second notice
  blocker->set_enabled(true);
  EXPECT_EQ(locks_, (std::vector<bool>{true, false})) << "an inactive object stays unlocked";

  box->SetActive(true);
  engine::Destroy(box);
  Tick();
  EXPECT_EQ(locks_, (std::vector<bool>{true, false, true, false}));
}

TEST_F(CanvasBlockerTest, SwallowsTheTapsMeantForWhatIsBeneath) {
  engine::GameObject* button_box = MakeBox("Play", {0, 0, 100, 100});
  auto* button = button_box->AddComponent<engine::Button>();
  int presses = 0;
  button->onClick.AddListener(engine::Callback<void()>::FromLambda([&] { ++presses; }));
  // Created after the button and covering its whole box, so it receives the taps aimed at the
  // button.
  MakeBox("Blocker", {0, 0, 1920, 1080})->AddComponent<CanvasBlocker>();

  TapOn(button_box);
  TapOn(button_box);

  EXPECT_EQ(clicks_, 2);
  EXPECT_EQ(presses, 0);
}

}  // namespace
}  // namespace Kelvo::UiTests
