/*
 * Follows the quit dialog from the Escape key to each way of ending it: Escape again, accept,
 * cancel, a click beside it, or a call to HideDialogue. The menu holds the dialog through a handle
 * that turns false once the dialog is gone. A dialog being closed is marked disposed at once but
 * lives on for a while, and several tests turn on that gap.
 */
#include "framework/ui/quit_menu.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "framework/localization/localization_manager.h"
#include "tests/framework/ui/warning_panel_fixture.h"

namespace Kelvo::UiTests {
namespace {

class QuitMenuTest : public WarningPanelTest {
 protected:
  QuitMenu* MakeMenu() {
    auto* menu = engine::GameObject::Create("Menu")->AddComponent<QuitMenu>();
    Tick();
    return menu;
  }
  // Escape, then the frames of the dialog's opening.
  WarningPanel* OpenByEscape(QuitMenu& menu) {
    PressEscape();
    Tick(3);
    return menu.panel.get();
  }
};

TEST_F(QuitMenuTest, EscapeOpensThenHidesAndOpensANewOneOnceTheOldIsGone) {
  QuitMenu* menu = MakeMenu();
  // Held as a handle, since the dialog is destroyed while the test still runs.
  engine::Handle<WarningPanel> first = OpenByEscape(*menu);
  ASSERT_TRUE(first);
  EXPECT_EQ(Text(first->warning_text), "Do you want to quit ?");
  EXPECT_FALSE(first->disposed);

  PressEscape();
  EXPECT_TRUE(first->disposed);
  PressEscape();  // the hidden dialog is not gone yet: nothing new
  EXPECT_EQ(menu->panel, first);

  // Long enough for the closing to finish and the object to go; until then Escape opens nothing.
  RunSeconds(0.6);
  EXPECT_FALSE(menu->panel) << "the hidden dialog is gone";
  engine::Handle<WarningPanel> second = OpenByEscape(*menu);
  ASSERT_TRUE(second);
  EXPECT_FALSE(second->disposed);
}

TEST_F(QuitMenuTest, QuestionIsTheLocalisedText) {
  auto table = std::make_shared<LocalizationText>();
  table->data.push_back({"quit_dialogue", "Выйти из игры?"});
  LocalizationManager::localization_text = table;
  QuitMenu* menu = MakeMenu();
  EXPECT_EQ(Text(OpenByEscape(*menu)->warning_text), "Выйти из игры?");
}

TEST_F(QuitMenuTest, AcceptQuits) {
  QuitMenu* menu = MakeMenu();
  WarningPanel* panel = OpenByEscape(*menu);
  TapOn(&panel->accept_button->gameObject());
  EXPECT_TRUE(engine().hasQuit());
}

TEST_F(QuitMenuTest, CancelOrAClickBesideOnlyCloses) {
  for (const char* way : {"cancel", "beside"}) {
    SCOPED_TRACE(way);
    QuitMenu* menu = MakeMenu();
    WarningPanel* panel = OpenByEscape(*menu);
    ASSERT_NE(panel, nullptr);
    if (std::string(way) == "cancel") {
      TapOn(&panel->cancel_button->gameObject());
    } else {
      TapBackground();
    }
    EXPECT_TRUE(panel->disposed);
    EXPECT_FALSE(engine().quitRequested());
    // Lets the dialog disappear and then removes the menu, so that in the next round a single menu
    // hears Escape.
    RunSeconds(0.6);
    engine::Destroy(&menu->gameObject());
    Tick();
  }
}

TEST_F(QuitMenuTest, DisabledMenuIgnoresEscape) {
  QuitMenu* menu = MakeMenu();
  menu->set_enabled(false);
  PressEscape();
  EXPECT_FALSE(menu->panel);
  EXPECT_FALSE(WarningPanel::IsShown());
}

TEST_F(QuitMenuTest, HideDialogueForgetsTheDialog) {
  QuitMenu* menu = MakeMenu();
  engine::Handle<WarningPanel> panel = OpenByEscape(*menu);
  // Unlike Escape, this clears the menu's handle at once, so a new dialog can open while the old
  // one is still closing.
  menu->HideDialogue();
  EXPECT_FALSE(menu->panel);
  EXPECT_TRUE(panel->disposed);
  // Escape opens a new dialog at once.
  EXPECT_TRUE(OpenByEscape(*menu));
  EXPECT_NE(menu->panel, panel);
}

}  // namespace
}  // namespace Kelvo::UiTests
