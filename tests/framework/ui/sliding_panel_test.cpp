/*
 * Steps SlidingPanel through frames and checks, from its transform, arrow and scroll view, how it
 * hides, slides, reverses and scrolls. MakePanel builds a small hierarchy and keeps its parts in
 * the fixture, where the position and angle helpers read them. Localization starts before the
 * panel is built, and at least one frame runs before ShowMenu toggles it. A frame counts as 0.1 s,
 * so a full slide takes five.
 */
#include "framework/ui/sliding_panel.h"

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include "engine/math/math.h"
#include "engine/ui/scroll_rect.h"
#include "framework/localization/languages.h"
#include "tests/framework/ui/language_widget_fixture.h"

namespace Kelvo::UiTests {
namespace {

using Languages::Language;
using Localization::SlidingPanel;

class SlidingPanelTest : public LanguageWidgetTest {
 protected:
  // A 200 by 400 panel sliding out by half its width to the right and its height downwards,
  // with an arrow and, unless `with_scroll_view` is false, a scroll view of toggles for `langs`.
  SlidingPanel* MakePanel(const std::vector<Language>& langs = {}, bool with_scroll_view = true,
                          bool default_hidden = true) {
    SlidingPanel* panel = nullptr;
    engine::GameObject* root = Build("LanguagePanel", nullptr, [&](engine::GameObject& go) {
      go.rectTransform()->sizeDelta = {200, 400};
      // Neither this position nor the arrow's 90 degrees is an end of the slide, so a test can
      // tell a panel that was reset to 0 from one left alone.
      go.transform().localPosition = {50, 60, 0};
      arrow_ = Build("Arrow", &go.transform(), [](engine::GameObject& arrow) {
        arrow.transform().localEulerAngles = {0, 0, 90};
      });
      if (with_scroll_view) {
        engine::GameObject* view =
            Build("Scroll View", &go.transform(), [](engine::GameObject&) {});
        scroll_ = view->AddComponent<engine::ScrollRect>();
        content_ = Build("Content", &view->transform(), [](engine::GameObject&) {});
        scroll_->content = content_->rectTransform();
        for (Language lang : langs)
          MakeLangToggle(lang, &content_->transform());
      }
      panel = go.AddComponent<SlidingPanel>();
      panel->Rotator = &arrow_->transform();
      // In units of the panel's size: 0.5 * 200 = 100 and -1 * 400 = -400, so the open position is
      // {100, -400}.
      panel->slide_direction = {0.5f, -1};
      panel->default_hidden = default_hidden;
    });
    root_ = root;
    return panel;
  }
  engine::Vector3 Position() const { return root_->transform().localPosition; }
  float ArrowAngle() const { return arrow_->transform().localEulerAngles.z; }

  // These stay null until MakePanel runs, so the helpers above may be called only after it;
  // content_ and scroll_ stay null without a scroll view.
  engine::GameObject* root_ = nullptr;
  engine::GameObject* arrow_ = nullptr;
  engine::GameObject* content_ = nullptr;
  engine::ScrollRect* scroll_ = nullptr;
};

// MakePanel sets neither Slider nor scroller, so the panel must have filled both in before the
// first frame. That frame then jumps from {50, 60} and 90 degrees to zero, with no slide left
// running.
TEST_F(SlidingPanelTest, TheFirstFrameHidesThePanelAndResetsTheArrow) {
  StartLocalization();
  SlidingPanel* panel = MakePanel({Languages::English});
  EXPECT_EQ(panel->Slider.get(), root_->rectTransform());
  EXPECT_EQ(panel->scroller.get(), scroll_) << "the first scroll view below stands in";

  Tick();

  EXPECT_FALSE(panel->sliderShown);
  EXPECT_FALSE(panel->isMoving);
  EXPECT_EQ(Position(), (engine::Vector3{0, 0, 0}));
  EXPECT_EQ(ArrowAngle(), 0);
}

TEST_F(SlidingPanelTest, APanelShownByDefaultStaysWhereItIs) {
  StartLocalization();
  SlidingPanel* panel = MakePanel({}, true, /*default_hidden=*/false);
  Tick();
  EXPECT_TRUE(panel->sliderShown);
  EXPECT_EQ(Position(), (engine::Vector3{50, 60, 0}));
}

TEST_F(SlidingPanelTest, OpensAndClosesOverItsDurationInGameTime) {
  StartLocalization();
  SlidingPanel* panel = MakePanel({Languages::English});
  Tick();

  panel->ShowMenu();
  EXPECT_TRUE(panel->sliderShown);
  EXPECT_TRUE(panel->isMoving);
  // 0.2 s of a 0.5 s slide. Only the range is checked, which leaves the course of the motion
  // between its ends open.
  Tick(2);
  EXPECT_LT(Position().y, 0);
  EXPECT_GT(Position().y, -400);
  EXPECT_GT(ArrowAngle(), 0);
  EXPECT_LT(ArrowAngle(), 180);
  Tick(3);  // half a second since the press
  EXPECT_TRUE(engine::Approximately(Position(), {100, -400, 0}));
  const engine::Vector2 on_screen = root_->rectTransform()->anchoredPosition;
  EXPECT_NEAR(on_screen.x, 100, 1e-3) << "the rectangle is drawn where the slide puts it";
  EXPECT_NEAR(on_screen.y, -400, 1e-3);
  EXPECT_NEAR(ArrowAngle(), 180, 1e-3);
  EXPECT_FALSE(panel->isMoving);

  panel->ShowMenu();
  EXPECT_FALSE(panel->sliderShown);
  Tick(5);
  EXPECT_TRUE(engine::Approximately(Position(), {0, 0, 0}));
  EXPECT_NEAR(ArrowAngle(), 0, 1e-3);
  EXPECT_FALSE(panel->isMoving);
}

// y runs from 0 when hidden to -400 when open, so a greater y is nearer to hidden. The checks
// right after the second press run before another frame, so the press itself must already take the
// first step back.
TEST_F(SlidingPanelTest, ASecondPressMidwayReversesFromThePointReached) {
  StartLocalization();
  SlidingPanel* panel = MakePanel();
  Tick();
  panel->ShowMenu();
  Tick(2);
  const float reached = Position().y;
  const float turned = ArrowAngle();

  panel->ShowMenu();
  EXPECT_FALSE(panel->sliderShown);
  EXPECT_TRUE(panel->isMoving);
  EXPECT_GT(Position().y, reached);
  EXPECT_LT(ArrowAngle(), turned);
  Tick();
  EXPECT_GT(Position().y, reached) << "the outward slide was abandoned";

  Tick(4);
  EXPECT_TRUE(engine::Approximately(Position(), {0, 0, 0}));
  EXPECT_NEAR(ArrowAngle(), 0, 1e-3);
  EXPECT_FALSE(panel->isMoving);
}

TEST_F(SlidingPanelTest, WithoutAScrollViewItSaysSoOnceAndStillSlides) {
  StartLocalization();
  SlidingPanel* panel = MakePanel({}, /*with_scroll_view=*/false);
  // Three frames, so a message written every frame would be counted three times.
  Tick(3);
  EXPECT_EQ(log.Count("Scroller is null, not language panel"), 1);

  panel->ShowMenu();
  Tick(5);
  EXPECT_TRUE(engine::Approximately(Position(), {100, -400, 0}));
}

// One list and the scroll position expected after opening. In normalizedPosition x = 0 is the left
// end and y = 1 the top; an axis that is switched off keeps its starting value.
struct ScrollCase {
  const char* name;
  std::vector<Language> toggles;
  Language current;
  bool vertical;
  bool horizontal;
  engine::Vector2 expected;
};
void PrintTo(const ScrollCase& c, std::ostream* out) {
  *out << c.name;
}

class SlidingPanelScrollTest : public SlidingPanelTest,
                               public ::testing::WithParamInterface<ScrollCase> {};

TEST_P(SlidingPanelScrollTest, OpeningScrollsToTheCurrentLanguageOnTheNextFrame) {
  const ScrollCase& c = GetParam();
  // Offers every language the cases use except French, since the toggle of a language not offered
  // drops out of the list and would shift the positions.
  settings().available_languages = {Languages::English,  Languages::Russian, Languages::German,
                                    Languages::Spanish,  Languages::Italian, Languages::Chinese,
                                    Languages::Polish,   Languages::Arabic,  Languages::Turkish,
                                    Languages::Japanese, Languages::Korean};
  StartLocalization();
  Languages::SetLanguage(c.current);
  SlidingPanel* panel = MakePanel(c.toggles);
  scroll_->vertical = c.vertical;
  scroll_->horizontal = c.horizontal;
  Tick();

  panel->ShowMenu();
  EXPECT_EQ(scroll_->normalizedPosition, (engine::Vector2{0, 1}));
  Tick();
  EXPECT_NEAR(scroll_->normalizedPosition.x, c.expected.x, 1e-6);
  EXPECT_NEAR(scroll_->normalizedPosition.y, c.expected.y, 1e-6);

  // Closing does not scroll.
  scroll_->normalizedPosition = {0, 1};
  // No case expects {0, 1}, so a scroll on closing would change the position and be noticed.
  panel->ShowMenu();
  Tick();
  EXPECT_EQ(scroll_->normalizedPosition, (engine::Vector2{0, 1}));
}

// For index i of n toggles, counted from 0, the target lies i / (n - 1) along the list: x takes
// that value and y is 1 minus it. Polish has i = 6 and n = 11, so y = 1 - 0.6 = 0.4. A single
// toggle would divide by zero and counts as the end of the list instead, x = 1 or y = 0.
INSTANTIATE_TEST_SUITE_P(
    Lists, SlidingPanelScrollTest,
    ::testing::Values(
        ScrollCase{"SeventhOfElevenVertical",
                   {Languages::English, Languages::Russian, Languages::German, Languages::Spanish,
                    Languages::Italian, Languages::Chinese, Languages::Polish, Languages::Arabic,
                    Languages::Turkish, Languages::Japanese, Languages::Korean},
                   Languages::Polish,
                   true,
                   false,
                   {0, 0.4f}},
        ScrollCase{"SingleVertical", {Languages::English}, Languages::English, true, false, {0, 0}},
        ScrollCase{
            "SingleHorizontal", {Languages::English}, Languages::English, false, true, {1, 1}},
        ScrollCase{"SecondOfFiveBothWays",
                   {Languages::English, Languages::Russian, Languages::German, Languages::Spanish,
                    Languages::Italian},
                   Languages::Russian,
                   true,
                   true,
                   {0.25f, 0.75f}},
        // French is not offered: its toggle is out of the list, so Russian is the last of two.
        ScrollCase{"UnofferedToggleLeftOut",
                   {Languages::English, Languages::French, Languages::Russian},
                   Languages::Russian,
                   true,
                   false,
                   {0, 0}}),
    [](const ::testing::TestParamInfo<ScrollCase>& info) { return info.param.name; });

TEST_F(SlidingPanelTest, TheListHoldsTheOfferedTogglesOnly) {
  StartLocalization();
  SlidingPanel* panel = MakePanel({Languages::English, Languages::French, Languages::Russian});
  Tick();
  // Stops here on a wrong size, since the lines below index the list.
  ASSERT_EQ(panel->children.size(), 2u);
  EXPECT_EQ(panel->children[0]->lang, Languages::English);
  EXPECT_EQ(panel->children[1]->lang, Languages::Russian);
}

}  // namespace
}  // namespace Kelvo::UiTests
