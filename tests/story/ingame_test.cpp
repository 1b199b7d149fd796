/*
 * Drives the bar of buttons shown during a level and the camera's fit to the screen shape. MakeBar
 * lays out the objects by name, then adds ButtonsIfnGame, which picks them up; the tests press
 * buttons through onClick and read the icons, the stored preference, the menu animator and the
 * scene loader. The music state lives in StaticParams and not in the bar, so it has to be set
 * before a bar is made and put back afterwards. The last test needs no bar and runs BaseView on
 * cameras of different aspects.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/animation/animator.h"
#include "engine/camera.h"
#include "engine/io/preferences.h"
#include "engine/objects/game_object.h"
#include "engine/ui/graphic.h"
#include "engine/ui/selectable.h"
#include "framework/game/scene_loader.h"
#include "story/ingame/base_view.h"
#include "story/ingame/buttons_ifn_game.h"
#include "story/toolkit/helpers.h"
#include "story/toolkit/static_params.h"
#include "tests/story/story_fixture.h"
#include "tests/support/animator_controllers.h"

namespace Bomsel::StoryTests {
namespace {

class InGameButtonsTest : public StoryTest {
 protected:
  void SetUp() override {
    StoryTest::SetUp();
    // With no builder the scene loads empty, which is enough here, as the exit test looks at the
    // scene's name and not at its objects.
    engine().scenes().Register("MainMenu", 3, nullptr);
    engine::testing::AddController("Bar", R"({"layers": [{"states": [
      {"name": "Closed"}, {"name": "ButtonMenu"}, {"name": "ButtonMenu_exit"}]}]})");
  }

  // The bar as a scene holds it: its buttons and icons (the panel's inactive), then the bar.
  ButtonsIfnGame* MakeBar() {
    for (const char* name : {"ButtonSound", "ButtonExit", "ButtonMenu"})
      engine::GameObject::Create(name, engine::TransformKind::Rect)->AddComponent<engine::Button>();
    for (const char* name : {"SoundOn", "SoundOff"})
      engine::GameObject::Create(name, engine::TransformKind::Rect)->AddComponent<engine::Image>();
    Helpers::Find("ButtonExit")->SetActive(false);
    menu_ = engine::GameObject::Create("Menu")->AddComponent<engine::Animator>();
    menu_->SetController("Bar");
    // The bar finds its buttons and icons while the component is being added, since the tests use
    // them without running a frame first. Whatever it looks up must therefore exist before this
    // line.
    return engine::GameObject::Create("Bar")->AddComponent<ButtonsIfnGame>();
  }
  static void Press(const char* name) {
    Helpers::Find(name)->GetComponent<engine::Button>()->onClick.Invoke();
  }
  // "on" or "off": which of the music button's icons shows.
  static std::string Icon(const ButtonsIfnGame& bar) {
    const bool on = bar.SoundOn->enabled(), off = bar.SoundOff->enabled();
    // The third result makes a wrong pair of icons fail by name, where reading one icon alone
    // would miss it.
    return on && !off ? "on" : off && !on ? "off" : "both or none";
  }

  engine::Animator* menu_ = nullptr;
};

TEST_F(InGameButtonsTest, TheMusicButtonStoresTheStateBeforeThePressAndSwapsTheIcons) {
  StaticParams::set_isMusic(false);
  ButtonsIfnGame* bar = MakeBar();
  ASSERT_TRUE(bar->ButtonSound && bar->ButtonExit && bar->ButtonMenu) << "inactive ones too";
  EXPECT_EQ(Icon(*bar), "off") << "a scene opened with the music muted";

  Press("ButtonSound");
  // The default of -1 tells a key that was never written from a stored 0.
  EXPECT_EQ(engine::Preferences::Current().GetInt("isMusic", -1), 0) << "it was off";
  EXPECT_TRUE(StaticParams::isMusic());
  EXPECT_EQ(Icon(*bar), "on");

  Press("ButtonSound");
  EXPECT_EQ(engine::Preferences::Current().GetInt("isMusic", -1), 1) << "it was on";
  EXPECT_FALSE(StaticParams::isMusic());
  EXPECT_EQ(Icon(*bar), "off");
  // The second press left the music off, and that state outlasts the bar, so it is switched on
  // again.
  StaticParams::set_isMusic(true);
}

TEST_F(InGameButtonsTest, MenuPressesAlternateBetweenOpeningAndClosingStartingWithOpening) {
  ButtonsIfnGame* bar = MakeBar();
  EXPECT_EQ(Icon(*bar), "on");
  for (const char* state : {"ButtonMenu", "ButtonMenu_exit", "ButtonMenu"}) {
    Press("ButtonMenu");
    EXPECT_EQ(menu_->currentStateName(), state);
  }
  EXPECT_FALSE(bar->isHide) << "the next press closes";
}

TEST_F(InGameButtonsTest, TheExitButtonSwitchesToTheMainMenuAFrameLaterWithoutAPhoto) {
  MakeBar();
  Helpers::Find("ButtonExit")->SetActive(true);
  Press("ButtonExit");
  // The press only asks for the switch; loading begins in the next frame, so the same check turns
  // true after one Tick.
  EXPECT_FALSE(Kelvo::SceneLoader::IsLoadingLevel());
  Tick();
  ASSERT_TRUE(Kelvo::SceneLoader::IsLoadingLevel());
  EXPECT_EQ(Kelvo::SceneLoader::GetTargetSceneName(), "MainMenu");
  // The limit of 100 frames turns a load that never ends into a failed check instead of an endless
  // loop.
  for (int i = 0; i < 100 && Kelvo::SceneLoader::IsLoadingLevel(); ++i)
    Tick();
  EXPECT_EQ(Kelvo::SceneLoader::GetCurrentSceneName(), "MainMenu");
  EXPECT_FALSE(MainMenuController::sIsReturnPhotoNeed);
}

TEST_F(InGameButtonsTest, ABarWithoutItsObjectsFindsNoneAndDoesNotFail) {
  auto* bar = engine::GameObject::Create("Bar")->AddComponent<ButtonsIfnGame>();
  EXPECT_FALSE(bar->ButtonSound || bar->SoundOn);
  bar->OnMenuClick();
  bar->OnSoundClick();
  // One press moves isHide to its opened value even with no menu animator to play.
  EXPECT_FALSE(bar->isHide);
  StaticParams::set_isMusic(true);
}

// The camera's size changes only below 3:2.
TEST_F(InGameButtonsTest, TheViewWidensOnlyOnScreensNarrowerThanThreeToTwo) {
  struct Case {
    float aspect;
    const char* line;
    float size;
  };
  // The rows close in on the limit: 1.5 itself still counts as 3:2 and keeps size 5, while 1.49
  // falls to 4:3 and gets 4.6.
  for (const Case& c : {Case{16 / 9.0f, "16:9", 5}, Case{1.7f, "16:9", 5}, Case{1.5f, "3:2", 5},
                        Case{1.49f, "4:3", 4.6f}, Case{4 / 3.0f, "4:3", 4.6f}}) {
    engine::GameObject* object = engine::GameObject::Create("Main Camera");
    object->tag = "MainCamera";
    auto* camera = object->AddComponent<engine::Camera>();
    camera->set_aspect(c.aspect);
    object->AddComponent<BaseView>();
    // The line must come from the frame below. Without the clearing, the second "16:9" row could
    // pass on the line logged by the first.
    log.Clear();
    Tick();
    EXPECT_TRUE(log.Contains(c.line)) << c.aspect;
    EXPECT_FLOAT_EQ(camera->orthographicSize, c.size) << c.aspect;
    // The frame after Destroy lets the camera go, so the next row's camera is the only one tagged
    // "MainCamera".
    engine::Destroy(object);
    Tick();
  }
}

}  // namespace
}  // namespace Bomsel::StoryTests
