/*
 * Checks how a DialoguePanel opens and closes: the animated scale, the switching of its objects,
 * its visibility events, taps on its background and its place among the ordered views. A panel
 * hides itself in its first frame, so the tests run Tick after MakePanel and often clear the
 * recorded events before the part they study. From then on pannel_shown changes with the request,
 * while on an animated close the objects stay active until the scale reaches 0.
 */
#include "framework/ui/dialogue_panel.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/time/time.h"
#include "engine/ui/selectable.h"
#include "framework/ui/ordered_views_manager.h"
#include "framework/ui/settings_panel.h"
#include "tests/framework/ui/panel_fixture.h"

namespace Kelvo::UiTests {
namespace {

// Only its presence above the panel matters, so it ignores its own visibility.
struct CoveringView : IOrderedView {
  void OnVisibilityChanged(bool) override {}
};

class DialoguePanelTest : public PanelTest {
 protected:
  void SetUp() override {
    PanelTest::SetUp();
    // Subscribed before a panel exists, so the hide in its first frame is recorded too.
    DialoguePanel::OnVisibleChanged += engine::Callback<void(bool)>::FromLambda(
        [this](bool visible) { visibility.push_back(visible); });
  }
  std::vector<bool> visibility;
};

TEST_F(DialoguePanelTest, StartsHiddenAtOnce) {
  DialoguePanel* panel = MakePanel<DialoguePanel>();
  EXPECT_TRUE(ObjectsActive(*panel));
  Tick();
  EXPECT_FALSE(ObjectsActive(*panel));
  EXPECT_EQ(Scale(*panel), 0);
  EXPECT_FALSE(panel->pannel_shown);
  EXPECT_EQ(visibility, std::vector<bool>{false});
}

TEST_F(DialoguePanelTest, OpensInRealTimeWhileTheGameStandsStill) {
  DialoguePanel* panel = MakePanel<DialoguePanel>("Dialog", 0.4f);
  Tick();
  visibility.clear();
  // With game time stopped, an animation on scaled time would never advance. The first step of 0.1
  // / 0.4 = 0.25 is taken inside ShowPannel itself, so three more frames complete the opening.
  engine::Time::setTimeScale(0);

  panel->ShowPannel(true, true);
  EXPECT_TRUE(ObjectsActive(*panel)) << "the objects come at once, the scale follows";
  EXPECT_EQ(visibility, std::vector<bool>{true});
  // A step a frame, each of the frame's real time: a quarter of the way per 0.1 s.
  EXPECT_NEAR(Scale(*panel), 0.25f, 1e-5);
  Tick(2);
  EXPECT_NEAR(Scale(*panel), 0.75f, 1e-5);
  Tick();
  EXPECT_NEAR(Scale(*panel), 1, 1e-5);
  Tick(3);
  EXPECT_NEAR(Scale(*panel), 1, 1e-5);
}

TEST_F(DialoguePanelTest, BackgroundBlocksWhatLiesBelowAndClosesAfterTheOpening) {
  int below_clicks = 0;
  engine::GameObject* below = MakeBox("Below", {0, 0, 400, 400});
  below->AddComponent<engine::Button>()->onClick.AddListener(
      engine::Callback<void()>::FromLambda([&] { ++below_clicks; }));
  DialoguePanel* panel = MakePanel<DialoguePanel>();
  Tick();
  TapBackground();
  ASSERT_EQ(below_clicks, 1) << "hidden, the panel lets taps through";

  panel->ShowPannel(true, true);
  Tick();
  // The click lands 0.3 s after the show: the opening's 0.2 s and the frame after it.
  TapBackground();
  EXPECT_EQ(below_clicks, 1);
  EXPECT_TRUE(panel->pannel_shown);

  // The tap during the opening was swallowed without closing the panel. This one closes it and is
  // swallowed as well, so the button below gets nothing until the objects are gone.
  TapBackground();
  EXPECT_EQ(below_clicks, 1);
  EXPECT_FALSE(panel->pannel_shown);
  Tick();
  EXPECT_FALSE(ObjectsActive(*panel));

  TapBackground();
  EXPECT_EQ(below_clicks, 2);
}

TEST_F(DialoguePanelTest, ReversingAHalfOpenPanelTakesTheWholeDurationAtHalfSpeed) {
  DialoguePanel* panel = MakePanel<DialoguePanel>("Dialog", 0.4f);
  Tick();
  panel->ShowPannel(true, true);
  Tick();
  ASSERT_NEAR(Scale(*panel), 0.5f, 1e-5);
  visibility.clear();

  // The close starts from 0.5 and still takes 0.4 s, so each 0.1 s step is 0.5 / 4 = 0.125: 0.375
  // in the call, 0.25 and 0.125 after two frames, then 0. The hide event comes only with that last
  // step.
  panel->ShowPannel(false, true);
  EXPECT_NEAR(Scale(*panel), 0.375f, 1e-5);
  Tick(2);
  EXPECT_NEAR(Scale(*panel), 0.125f, 1e-5);
  EXPECT_TRUE(ObjectsActive(*panel)) << "the objects stay until the scale is 0";
  EXPECT_TRUE(visibility.empty());
  Tick();
  EXPECT_EQ(Scale(*panel), 0);
  EXPECT_FALSE(ObjectsActive(*panel));
  EXPECT_EQ(visibility, std::vector<bool>{false});
}

TEST_F(DialoguePanelTest, ShowingDuringTheCloseKeepsTheObjects) {
  DialoguePanel* panel = MakePanel<DialoguePanel>("Dialog", 0.4f);
  Tick();
  // Opened at once, then closed with animation, so the panel is partly shrunk but its objects are
  // still active when the toggle arrives.
  panel->ShowPannel(true, false);
  panel->ShowPannel(false, true);
  Tick();
  visibility.clear();

  // pannel_shown is already false during the close, so the toggle means show. Ten frames are more
  // than the 0.4 s animation needs, which would expose a leftover close finishing late.
  panel->TogglePannel();
  Tick(10);
  EXPECT_TRUE(panel->pannel_shown);
  EXPECT_TRUE(ObjectsActive(*panel));
  EXPECT_NEAR(Scale(*panel), 1, 1e-5);
  EXPECT_EQ(visibility, std::vector<bool>{true}) << "never deactivated on the way";
}

// The event is shared by all panels, so opening the other one gives the first true. The second
// OpenSettingsPannel call closes the panel it had opened, and its false arrives within the
// following frames.
TEST_F(DialoguePanelTest, SettingsShownHearsEveryPanel) {
  std::vector<bool> heard;
  SettingsPanel::OnSettingsShown +=
      engine::Callback<void(bool)>::FromLambda([&](bool shown) { heard.push_back(shown); });
  SettingsPanel* settings = MakePanel<SettingsPanel>("Settings");
  DialoguePanel* other = MakePanel<DialoguePanel>("Other");
  Tick();
  heard.clear();

  other->ShowPannel(true, false);
  settings->OpenSettingsPannel();
  settings->OpenSettingsPannel();
  Tick(3);
  EXPECT_EQ(heard, (std::vector<bool>{true, true, false}));
  EXPECT_FALSE(settings->pannel_shown);
}

// Covered by a higher ordered view, a panel closes, or with disable_on_overlap_view false hides
// until it is uncovered.
TEST_F(DialoguePanelTest, CoveredPanelClosesOrHidesUntilUncovered) {
  for (const bool disable_on_overlap : {true, false}) {
    SCOPED_TRACE(disable_on_overlap ? "closes" : "hides");
    DialoguePanel* panel = MakePanel<DialoguePanel>();
    panel->contains_external_links = true;
    panel->disable_on_overlap_view = disable_on_overlap;
    Tick();
    panel->ShowPannel(true, false);
    ASSERT_EQ(OrderedViewsManager::last()->value, panel);

    CoveringView cover;
    // The manager is given the address of a local variable, so RemoveView must run before this
    // pass of the loop ends.
    OrderedViewsManager::AddView(&cover, 0);
    Tick(3);
    EXPECT_FALSE(ObjectsActive(*panel));
    // A hidden panel still counts as shown, which is what brings it back once the cover is
    // removed. A closed one has dropped that state and stays away.
    EXPECT_EQ(panel->pannel_shown, !disable_on_overlap);

    OrderedViewsManager::RemoveView(&cover);
    Tick(3);
    EXPECT_EQ(ObjectsActive(*panel), !disable_on_overlap);
    EXPECT_EQ(OrderedViewsManager::last() != nullptr, !disable_on_overlap)
        << "a closed panel leaves the ordered views";
    // Destroying the panel must take it out of the ordered views, which also gives the next pass
    // an empty list to start from.
    engine::Destroy(&panel->gameObject());
    Tick();
    EXPECT_EQ(OrderedViewsManager::last(), nullptr);
  }
}

}  // namespace
}  // namespace Kelvo::UiTests
