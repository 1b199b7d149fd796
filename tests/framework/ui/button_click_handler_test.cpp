/*
 * Checks that a ButtonClickHandler passes its Button's clicks to OnButtonClick and recentres the
 * element's pivot when it is created. The handler looks for the Button as it is added, so
 * MakeButton puts the Button on the box first.
 */
#include "framework/ui/button_click_handler.h"

#include <gtest/gtest.h>

#include "engine/ui/screen_rect.h"
#include "engine/ui/selectable.h"
#include "tests/framework/ui/tap_fixture.h"

namespace Kelvo::UiTests {
namespace {

// Counts calls of the protected hook, which is the one thing a subclass has to supply.
class CountingButton : public ButtonClickHandler {
 public:
  int clicks = 0;

 protected:
  void OnButtonClick() override { ++clicks; }
};

class ButtonClickHandlerTest : public TapTest {
 protected:
  // A button box placed from its lower-left corner (pivot 0, 0).
  engine::GameObject* MakeButton() {
    engine::GameObject* box = MakeBox("Pause", {100, 200, 120, 60});
    box->AddComponent<engine::Button>();
    return box;
  }
};

TEST_F(ButtonClickHandlerTest, TapOnTheButtonRunsTheOverride) {
  engine::GameObject* box = MakeButton();
  auto* handler = box->AddComponent<CountingButton>();
  EXPECT_EQ(handler->button.get(), box->GetComponent<engine::Button>());
  EXPECT_EQ(handler->rectTransform.get(), box->rectTransform());

  TapOn(box);
  EXPECT_EQ(handler->clicks, 1);

  // Taps go through the Button, so switching off interactable stops the hook without any setting
  // on the handler.
  handler->button->interactable = false;
  TapOn(box);
  EXPECT_EQ(handler->clicks, 1) << "the button's own rules decide";
}

// Moving the pivot from the corner to the middle without moving the position too would shift this
// 120 by 60 box by 60 and 30, so the screen rectangle is compared before and after.
TEST_F(ButtonClickHandlerTest, PivotMovesToTheMiddleAndTheElementStaysPut) {
  engine::GameObject* box = MakeButton();
  const engine::Rect before = engine::ScreenRectOf(*box->rectTransform());

  box->AddComponent<CountingButton>();

  EXPECT_EQ(box->rectTransform()->pivot, (engine::Vector2{0.5f, 0.5f}));
  EXPECT_EQ(engine::ScreenRectOf(*box->rectTransform()), before);
}

TEST_F(ButtonClickHandlerTest, PivotStaysWhenTheSceneSaysSo) {
  engine::GameObject* box = MakeButton();
  box->SetActive(false);  // as a layout builds it: settings first, creation on activation
  // On an active object the pivot would already have moved by the time AddComponent returned, too
  // late for this flag.
  box->AddComponent<CountingButton>()->center_pivot = false;
  box->SetActive(true);

  EXPECT_EQ(box->rectTransform()->pivot, (engine::Vector2{0, 0}));
}

TEST_F(ButtonClickHandlerTest, ObjectWithoutAButtonIsLogged) {
  engine::GameObject* box = MakeBox("Plain", {0, 0, 10, 10});

  box->AddComponent<CountingButton>();
  TapOn(box);

  EXPECT_TRUE(log.Contains("ButtonClickHandler: no Button on Plain"));
}

}  // namespace
}  // namespace Kelvo::UiTests
