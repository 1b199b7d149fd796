/*
 * Checks when the difficulty panel is visible and which choice it reports, with true for easy and
 * false for hard. The fixture builds a small panel hierarchy, and a test that calls Listen
 * collects the reports in heard_. Presses go straight to the buttons' click events, so only the
 * delayed hiding needs frames to pass.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/callback.h"
#include "engine/objects/game_object.h"
#include "engine/ui/selectable.h"
#include "scenes/scene08/scene8_difficulty_panel.h"
#include "story/toolkit/helpers.h"
#include "tests/story/story_fixture.h"

namespace Bomsel::StoryTests {
namespace {

// The panel as the lunch-tray scene holds it: its root, the visible part "PanelObj" and the two
// buttons inside it; the choices heard, in order.
class DifficultyPanelTest : public StoryTest {
 protected:
  void SetUp() override {
    StoryTest::SetUp();
    engine::GameObject* root = engine::GameObject::Create("DifficultyPanel");
    engine::GameObject* visible = engine::GameObject::Create("PanelObj");
    visible->transform().SetParent(&root->transform(), false);
    for (const char* name : {"ButtonEasy", "ButtonHard"}) {
      engine::GameObject* button = engine::GameObject::Create(name, engine::TransformKind::Rect);
      button->transform().SetParent(&visible->transform(), false);
      button->AddComponent<engine::Button>();
    }
    // Added last, once the children exist: the tests read panelObj and press the buttons without a
    // frame in between.
    panel_ = root->AddComponent<Scene8_DifficultyPanel>();
  }
  void Listen() {
    Scene8_DifficultyPanel::OnDifficultySelect +=
        engine::Callback<void(bool)>::FromLambda([this](bool easy) { heard_.push_back(easy); });
  }
  static void Press(const char* name) {
    // The lookup has to find buttons under a hidden PanelObj too, since one test presses before
    // the panel is shown.
    Helpers::Find(name)->GetComponent<engine::Button>()->onClick.Invoke();
  }
  bool Shown() const { return panel_->panelObj->activeSelf(); }

  Scene8_DifficultyPanel* panel_ = nullptr;
  std::vector<bool> heard_;
};

TEST_F(DifficultyPanelTest, HiddenFromCreationShownAtOnceAndHiddenAFifthOfASecondLater) {
  EXPECT_EQ(Scene8_DifficultyPanel::instance.get(), panel_);
  ASSERT_TRUE(panel_->panelObj);
  EXPECT_EQ(panel_->panelObj->name(), "PanelObj");
  EXPECT_FALSE(Shown());
  panel_->Show(true);
  EXPECT_TRUE(Shown());
  // Hiding only begins here: 0.1 s has passed after the first frame, 0.2 s after the second.
  panel_->Show(false);
  Tick();
  EXPECT_TRUE(Shown());
  Tick();
  EXPECT_FALSE(Shown()) << "0.2 s at 10 frames a second";
}

TEST_F(DifficultyPanelTest, EachButtonReportsItsChoiceAgainAtEveryPress) {
  Press("ButtonEasy");  // nobody listens: nothing happens
  EXPECT_TRUE(heard_.empty());
  Listen();
  panel_->Show(true);
  Press("ButtonEasy");
  Press("ButtonHard");
  Press("ButtonEasy");
  EXPECT_EQ(heard_, (std::vector<bool>{true, false, true}));
  EXPECT_TRUE(Shown()) << "a press does not hide the panel";
}

// The panel's own click handler reports nothing: only the two buttons choose.
TEST_F(DifficultyPanelTest, ThePanelsOwnClickChoosesNothing) {
  // With a listener attached, an empty list proves that the handler reported nothing, not that
  // nobody heard it.
  Listen();
  panel_->Show(true);
  panel_->OnButtonClick();
  EXPECT_TRUE(heard_.empty());
  EXPECT_TRUE(Shown());
}

}  // namespace
}  // namespace Bomsel::StoryTests
