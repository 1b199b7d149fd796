// The check that looks (app/screen_check.h): which elements drawn over a tap target take its
// taps, what holds it back on purpose, and which texts are cut. The screen is 1920 by 1080; the
// camera shows 10 world units from bottom to top, 108 pixels a unit from the middle (960, 540).
#include "app/screen_check.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "ads/sdk/simulated_ad_view.h"
#include "content/edition_ads_layout.h"
#include "content/kit/ui.h"
#include "engine/physics/collider2d.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/selectable.h"
#include "tests/engine/render/render_fixture.h"

namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

class ScreenCheckTest : public engine::testing::RenderTest {
 protected:
  // A button on `parent` at `r`, pixels from the lower-left corner of the screen.
  static engine::Button* MakeButton(engine::GameObject* parent, std::string name, engine::Rect r) {
    engine::GameObject* face = MakeBox(parent, std::move(name), r);
    auto* button = face->AddComponent<engine::Button>();
    button->targetGraphic = face->GetComponent<engine::Image>();
    return button;
  }

  // A world box of `size` units at `at` with a 2D collider that taps meet.
  static engine::GameObject* MakeTapBox(std::string name, engine::Vector2 at, engine::Vector2 size,
                                        int order = 0) {
    engine::SpriteRenderer* sprite =
        MakeSprite(std::move(name), at, size, {0.8f, 0.5f, 0.3f, 1}, "Default", order);
    sprite->gameObject().AddComponent<engine::BoxCollider2D>()->size = size;
    return &sprite->gameObject();
  }

  // A picture over the whole screen that takes taps, as a dialog's backing is.
  static engine::GameObject* MakeCover(engine::GameObject* canvas, std::string name) {
    engine::GameObject* cover = MakeBox(canvas, std::move(name), {0, 0, 1920, 1080});
    cover->GetComponent<engine::Image>()->color = {0, 0, 0, 0.4f};
    return cover;
  }
};

// The lunch tray as it was: the feed's "Continue" button on a canvas of the same order as the
// difficulty panel's, made after it, so it stood bright and live over the panel's dark cover.
// Its canvas now sorts beneath the level's and the button stands in the top left corner.
TEST_F(ScreenCheckTest, TheLunchTraysContinueButtonStoodOverTheDifficultyCover) {
  MakeTapBox("Food_bread", {-3, 0}, {0.9f, 0.9f});
  engine::GameObject* panel = content::kit::MakeCanvas("DifficultyPanel");
  engine::GameObject* cover = content::kit::Cover("PanelObj", *panel, {.color = {0, 0, 0, 0.4f}});
  content::kit::MakeButton(*cover, "ButtonEasy", {.position = {-300, 0}, .size = {440, 260}});
  content::kit::MakeButton(*cover, "ButtonHard", {.position = {300, 0}, .size = {440, 260}});
  content::MakeEditionBanner({.first_scene = true, .big_banner = true, .button_at = {440, -90}});
  engine::GameObject* banner = engine::GameObject::Find("EditionBanner");
  banner->GetComponent<engine::Canvas>()->sortingOrder = 0;
  EXPECT_THAT(app::CheckScreen(),
              ElementsAre("screen check: ContinueButton stands over the cover PanelObj of another "
                          "canvas, out of its block: it stays live and bright above it"));

  banner->GetComponent<engine::Canvas>()->sortingOrder = content::kEditionBannerOrder;
  EXPECT_THAT(app::CheckScreen(), IsEmpty()) << "beneath the cover, held back with the foods";
  cover->SetActive(false);
  EXPECT_THAT(app::CheckScreen(), IsEmpty()) << "the choice made, nothing lies over the foods";
}

TEST_F(ScreenCheckTest, AnElementThatTakesTheTapsOfATargetBeneathIsNamedWithIt) {
  engine::GameObject* canvas = MakeCanvas("Menu");
  MakeButton(canvas, "Play", {100, 100, 200, 100});
  engine::GameObject* sticker = MakeBox(canvas, "Sticker", {250, 120, 200, 40});
  EXPECT_THAT(app::CheckScreen(),
              ElementsAre("screen check: Play (a tap target) is covered by Sticker, which takes "
                          "its taps at (275, 140)"));

  // Only looking over it, the tap still reaches the button.
  sticker->GetComponent<engine::Image>()->raycastTarget = false;
  EXPECT_THAT(app::CheckScreen(), IsEmpty());
  // Part of the button: its caption takes the taps for it.
  sticker->GetComponent<engine::Image>()->raycastTarget = true;
  sticker->transform().SetParent(&engine::GameObject::Find("Play")->transform(), false);
  EXPECT_THAT(app::CheckScreen(), IsEmpty());
}

// A hot spot the frame does not draw (the testers' see-through corner of the main menu) takes
// the taps of a button whose middle lies under it, and no picture shows why the button is dead.
TEST_F(ScreenCheckTest, AnElementNotDrawnThatTakesATargetsTapsIsNamedWithIt) {
  engine::GameObject* canvas = MakeCanvas("Menu");
  MakeButton(canvas, "MoreGames", {40, 10, 180, 90});
  engine::GameObject* corner = MakeBox(canvas, "Corner", {0, 0, 180, 140});
  corner->GetComponent<engine::Image>()->color = {1, 1, 1, 0};
  EXPECT_THAT(app::CheckScreen(),
              ElementsAre("screen check: MoreGames (a tap target) is covered by Corner, which "
                          "takes its taps at (130, 55) without being drawn (it cannot be seen)"));
  corner->GetComponent<engine::Image>()->raycastTarget = false;
  EXPECT_THAT(app::CheckScreen(), IsEmpty()) << "a see-through spot that lets taps through";
}

TEST_F(ScreenCheckTest, TargetsThatOnlyTouchOrCannotBeTappedAreLeftAlone) {
  engine::GameObject* canvas = MakeCanvas("Menu");
  engine::Button* play = MakeButton(canvas, "Play", {100, 100, 200, 100});
  MakeBox(canvas, "Edge", {298, 100, 200, 100});  // 2 pixels over its right edge
  EXPECT_THAT(app::CheckScreen(), IsEmpty());
  MakeBox(canvas, "Sticker", {150, 150, 40, 40});
  EXPECT_THAT(app::CheckScreen(), ElementsAre(HasSubstr("Play (a tap target) is covered by")));
  play->interactable = false;
  EXPECT_THAT(app::CheckScreen(), IsEmpty()) << "a button that cannot be pressed is no target";
}

// A world target is judged by who takes the tap: the user interface first, then the collider
// found first at the point, whatever the sprites' order.
TEST_F(ScreenCheckTest, AWorldTargetIsCoveredByWhatTakesItsTapsThere) {
  MakeTapBox("Door", {0, 0}, {2, 3});
  // Drawn over the door without a collider of its own: the tap still opens the door.
  MakeSprite("Lamp", {0.5f, 0}, {1, 1}, {1, 1, 0.5f, 1}, "Default", 5);
  EXPECT_THAT(app::CheckScreen(), IsEmpty());
  engine::GameObject::Find("Lamp")->AddComponent<engine::BoxCollider2D>();
  EXPECT_THAT(app::CheckScreen(),
              ElementsAre("screen check: Door (a tap target) is covered by Lamp, which takes its "
                          "taps at (1014, 540)"));
  engine::GameObject::Find("Lamp")->SetActive(false);

  // A button of the user interface over it.
  MakeButton(MakeCanvas("Bar"), "Continue", {900, 600, 240, 110});
  EXPECT_THAT(app::CheckScreen(),
              ElementsAre(HasSubstr("Door (a tap target) is covered by Continue")));
}

// A dialog's cover holds back what lies beneath it on purpose, and its own buttons stand over
// it; ads lie over the game as a phone's ad views do.
TEST_F(ScreenCheckTest, CoversMeantToBlockAndAdsTakeTapsOnPurpose) {
  MakeTapBox("Door", {0, 0}, {2, 3});
  MakeButton(MakeCanvas("Bar"), "Pause", {900, 500, 100, 100});
  engine::GameObject* dialog = MakeCanvas("Dialog");
  MakeCover(dialog, "DialogBlocker");
  MakeButton(dialog, "Resume", {880, 480, 200, 200});
  EXPECT_THAT(app::CheckScreen(), IsEmpty());
  dialog->SetActive(false);
  EXPECT_THAT(app::CheckScreen(), ElementsAre(HasSubstr("Door (a tap target) is covered by Pause")))
      << "the cover gone, the button over the door is a fault";
  engine::GameObject::Find("Pause")->SetActive(false);

  // The phone's ad view: its banner's close button over the door, its full-screen ad over all.
  engine::GameObject* view = engine::GameObject::Create("AdView");
  view->AddComponent<Kelvo::ADS::Sdk::SimulatedAdView>();
  engine::GameObject* ads = MakeCanvas("AdCanvas", 32767);
  ads->transform().SetParent(&view->transform(), false);
  MakeButton(ads, "AdBannerClose", {920, 520, 60, 60});
  MakeCover(ads, "AdFullScreen");
  EXPECT_THAT(app::CheckScreen(), IsEmpty());
}

TEST_F(ScreenCheckTest, ATextThatDoesNotFitItsRectangleIsCut) {
  engine::GameObject* canvas = MakeCanvas("Panel");
  engine::Text* title =
      MakeText(canvas, "Title", {100, 100, 1200, 100}, "Do you like Bomsel? Light the stars!", 56);
  EXPECT_THAT(app::CheckScreen(), IsEmpty());
  title->gameObject().rectTransform()->sizeDelta = {200, 40};
  EXPECT_THAT(app::CheckScreen(),
              ElementsAre("screen check: the text \"Do you like Bomsel? Light the stars!\" of "
                          "Title is cut: it does not fit its rectangle"));
  // A box's name is the engine's, not the game's: a long one is shortened without a fault.
  title->text.clear();
  MakeBox(canvas, "AVeryLongNameForATinyBoxThatCannotHoldIt", {100, 300, 40, 30});
  EXPECT_THAT(app::CheckScreen(), IsEmpty());
}

}  // namespace
