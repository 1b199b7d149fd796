/*
 * Runs the real main menu layout from the first frame to a level's scene. A press on an age button
 * stores the controls, half a second later the book's page turns to the map, the family disappears
 * halfway through the turn, and at its end the path to the next level starts to appear. Only then
 * do the tests tap levels, through the camera and the pointer, and look at what the scene loader
 * was asked for. Frames last 0.1 s, and the tick counts below follow from that.
 */
#include <gtest/gtest.h>

#include "engine/camera.h"
#include "engine/input.h"
#include "engine/io/preferences.h"
#include "engine/time/time.h"
#include "engine/ui/graphic.h"
#include "framework/analytics/analytics_manager.h"
#include "framework/game/scene_loader.h"
#include "tests/story/main_menu_fixture.h"

namespace Bomsel::StoryTests {
namespace {

using MenuState = MainMenuController::MenuState;
using Kelvo::SceneLoader;

class MenuTest : public MainMenuTest {};

TEST_F(MenuTest, AFirstStartShowsTheFamilyPageWithOnlyTheFirstLevelOpen) {
  OpenMenu();
  EXPECT_EQ(menu().currentMenuState, MenuState::mainMenu);
  // The menu itself opens the first level when nothing is stored; the controls key stays missing
  // until an age is chosen.
  EXPECT_EQ(prefs().GetInt("Scene1"), 1);
  EXPECT_FALSE(prefs().HasKey("controlIsHard"));
  EXPECT_TRUE(Active("ButtonAge2"));
  EXPECT_TRUE(Active("ButtonAge4"));
  EXPECT_FALSE(Active("ButtonAge2Pressed"));
  EXPECT_EQ(BookState(), "FamilyPage");
  // The family stands on the page at its points, Tamsi and Papa facing left.
  engine::GameObject& page = Object("List_1");
  // Only the first row spells out std::pair; it sets the type that the other rows are converted
  // to.
  for (const auto& [name, point] : {std::pair{"Tamsi", "Way_Tamsi"},
                                    {"Ferlo", "Way_Ferlo"},
                                    {"Bomsel_mama", "Way_mama"},
                                    {"Bomsel_papa", "Way_papa"}}) {
    engine::GameObject& character = Object(name);
    EXPECT_TRUE(character.activeSelf()) << name;
    EXPECT_EQ(character.transform().parent(), &page.transform()) << name;
    const engine::Vector3 at = character.transform().position();
    const engine::Vector3 want = Object(point).transform().position();
    // The positions come out of parent transforms in floating point, so they are compared with a
    // small tolerance.
    EXPECT_NEAR(at.x, want.x, 1e-5) << name;
    EXPECT_NEAR(at.y, want.y, 1e-5) << name;
  }
  EXPECT_EQ(Object("Tamsi").transform().localEulerAngles.y, 180);
  EXPECT_EQ(Object("Ferlo").transform().localEulerAngles.y, 0);
  EXPECT_EQ(Object("Bomsel_papa").transform().localEulerAngles.y, 180);

  // The first level is next: faint and tappable; every other level is locked.
  EXPECT_FLOAT_EQ(PhotoAlpha("Scene1"), 50.0f / 255);
  EXPECT_TRUE(ColliderOn("Scene_1"));
  for (const char* level : {"Scene_2", "Scene_3", "Scene_5", "Scene_6", "Scene_8", "Scene_9",
                            "Scene_11", "Scene_11ValleyBall", "Scene_12"})
    EXPECT_FALSE(ColliderOn(level)) << level;
  EXPECT_FLOAT_EQ(PhotoAlpha("Scene2"), 1) << "a locked slot keeps its look";
  EXPECT_EQ(DotsShown("Scene1"), 0);
  EXPECT_EQ(Kelvo::AnalyticsManager::game_mode, 0);
}

// One row for each age button: what the press must store, the game mode it reports and the pressed
// look that replaces the buttons.
struct AgeCase {
  MainMenuTest::Age age;
  int control_is_hard;
  int game_mode;
  const char* pressed;
};

class AgePressTest : public MainMenuTest, public ::testing::WithParamInterface<AgeCase> {};

TEST_P(AgePressTest, StoresTheControlsAndOpensTheMapHalfASecondLater) {
  const AgeCase& c = GetParam();
  OpenMenu();
  PressAge(c.age);
  // The older age stores 0, so the default has to be -1 for a missing key to fail the check.
  EXPECT_EQ(prefs().GetInt("controlIsHard", -1), c.control_is_hard);
  EXPECT_EQ(Kelvo::AnalyticsManager::game_mode, c.game_mode);
  EXPECT_FALSE(Active("ButtonAge2"));
  EXPECT_FALSE(Active("ButtonAge4"));
  EXPECT_TRUE(Active(c.pressed));
  EXPECT_EQ(Object(c.pressed).GetComponent<engine::Animator>()->currentStateName(),
            "AnButtonAgePressed");
  EXPECT_TRUE(Object("MenuLoading").activeSelf());
  // The state waits 0.5 s (5 frames) before the page turns.
  EXPECT_EQ(TicksUntil(MenuState::map), 5);
  EXPECT_EQ(BookState(), "Start_book_menu");
  EXPECT_FALSE(Active("LangPanel"));
  EXPECT_FALSE(Active("SettingsOverflowHolder"));
  EXPECT_FALSE(Active("PromoUIBoxAnimated_Right"));
  EXPECT_EQ(menu().cameraTargetScale, 5);
  EXPECT_EQ(menu().cameraTargetPos, (engine::Vector3{0, 0, -10}));
}

INSTANTIATE_TEST_SUITE_P(
    Ages, AgePressTest,
    ::testing::Values(AgeCase{MainMenuTest::Age::younger, 1, 2, "ButtonAge2Pressed"},
                      AgeCase{MainMenuTest::Age::older, 0, 5, "ButtonAge4Pressed"}));

TEST_F(MenuTest, ThePageTurnHidesTheFamilyAndThenDrawsThePathToTheNextLevelDotByDot) {
  OpenMenu();
  PressAge(Age::older);
  TicksUntil(MenuState::map);
  // The book's page reaches its middle 0.75 s into the turn, its end at 1.5 s.
  Tick(7);
  EXPECT_TRUE(Active("Tamsi"));
  Tick();
  for (const char* name : {"Tamsi", "Ferlo", "Bomsel_mama", "Bomsel_papa"})
    EXPECT_FALSE(Active(name)) << name;
  // With the eight frames above this makes 14, or 1.4 s; the next frame completes the 1.5 s turn.
  Tick(6);
  EXPECT_EQ(DotsShown("Scene1"), 0);
  Tick();
  EXPECT_EQ(DotsShown("Scene1"), 1) << "the first dot comes with the end of the turn";
  // Then one dot each 0.3 s: the path of 4 dots is drawn in 5 steps.
  for (int dots = 2; dots <= 4; ++dots) {
    // At 0.3 s a dot, two frames must change nothing and the third must add one, which catches a
    // path drawn too fast as well as one too slow.
    Tick(2);
    EXPECT_EQ(DotsShown("Scene1"), dots - 1);
    Tick();
    EXPECT_EQ(DotsShown("Scene1"), dots);
  }
  // Three more seconds would be ample for another path to start, so a count of 0 means it was not
  // begun.
  Tick(30);
  EXPECT_EQ(DotsShown("Scene2"), 0) << "a locked level's path stays hidden";
}

TEST_F(MenuTest, OnlyAnOpenLevelsTapInTheMapSwitchesToItsScene) {
  OpenMenu();
  // The open first level cannot be tapped from the family page.
  ClickAt("Scene_1");
  EXPECT_FALSE(SceneLoader::IsLoadingLevel());
  PressAge(Age::younger);
  TicksUntil(MenuState::map);
  // Twenty frames outlast the 1.5 s page turn, so the taps land on a map that has come to rest.
  Tick(20);
  ClickAt("Scene_2");
  EXPECT_FALSE(SceneLoader::IsLoadingLevel()) << "a locked level";
  ClickAt("Scene_1");
  EXPECT_TRUE(SceneLoader::IsLoadingLevel());
  EXPECT_EQ(SceneLoader::GetTargetSceneName(), "Scene1");
  EXPECT_GE(engine().audio().clipHistory().TimesBegun("Кнопка нажималка"), 1);
  // The wait is for the scene's name to change, and it gives up after 100 frames so that a stuck
  // load fails the check below.
  for (int i = 0; i < 100 && SceneLoader::GetCurrentSceneName() != "Scene1"; ++i)
    Tick();
  EXPECT_EQ(SceneLoader::GetCurrentSceneName(), "Scene1");
}

TEST_F(MenuTest, APressOnTheUserInterfaceOverALevelLoadsNothing) {
  OpenMenu();
  PressAge(Age::younger);
  TicksUntil(MenuState::map);
  Tick(20);
  // A panel on the menu's canvas over the whole screen, the first level beneath it.
  engine::GameObject* cover = engine::GameObject::Create("Cover", engine::TransformKind::Rect);
  cover->transform().SetParent(&Object("MenuCanvas").transform(), false);
  engine::RectTransform& rect = *cover->rectTransform();
  // Anchors at opposite corners with no extra size stretch the panel over its whole parent, so it
  // covers the level wherever the camera shows it.
  rect.anchorMin = {0, 0};
  rect.anchorMax = {1, 1};
  rect.sizeDelta = {0, 0};
  // The Image gives the pointer something to hit; a bare rectangle would not stop the tap.
  cover->AddComponent<engine::Image>();
  ClickAt("Scene_1");
  EXPECT_FALSE(SceneLoader::IsLoadingLevel());
  // The same tap works once the cover is off, which proves that the cover alone blocked it.
  cover->SetActive(false);
  ClickAt("Scene_1");
  EXPECT_TRUE(SceneLoader::IsLoadingLevel());
}

TEST_F(MenuTest, InDebugAnyColliderIsALevelTapButANameThatIsNoSceneOpensNothing) {
  OpenMenu();
  // Debug mode drops the limit to level colliders, so the tap gets as far as the check of the
  // scene's name.
  menu().isDebug = true;
  PressAge(Age::younger);
  TicksUntil(MenuState::map);
  Tick(20);
  // An object with a collider but no level behind it: its name is looked up as a scene, is not
  // found, and neither the load nor the click sound starts.
  engine::GameObject* stone = engine::GameObject::Create("Stone");
  stone->transform().localPosition = {-4, -3, 0};
  stone->AddComponent<engine::BoxCollider2D>();
  ClickAt("Stone");
  EXPECT_FALSE(SceneLoader::IsLoadingLevel());
  EXPECT_EQ(engine().audio().clipHistory().TimesBegun("Кнопка нажималка"), 0);
  EXPECT_TRUE(log.Contains("MainMenuController: \"Stone\" names no scene to open"));
  // The tap's little growth still plays on it.
  EXPECT_GT(stone->transform().localScale.x, 1);
}

TEST_F(MenuTest, TheMenuLeavesItsStaticEventsWhenItIsDestroyed) {
  OpenMenu();
  // These events are static and outlive the scene, so a handler left behind would be called on a
  // destroyed menu. The count of 1 first shows that the menu did subscribe, without which the
  // later 0 would prove nothing.
  EXPECT_EQ(OnAnimatorEvents::OnAnimationEnded.count(), 1);
  EXPECT_EQ(PlayerController::OnAnimationEnded.count(), 1);
  // Loading another scene is what destroys the menu here; the frame after it lets the removal
  // finish before the counts are read.
  engine().scenes().LoadNow("Scene1");
  Tick();
  EXPECT_EQ(OnAnimatorEvents::OnAnimationEnded.count(), 0);
  EXPECT_EQ(PlayerController::OnAnimationEnded.count(), 0);
  // A later scene's relay and characters raise them without reaching the gone menu.
  OnAnimatorEvents::OnAnimationEnded.Invoke();
  PlayerController::OnAnimationEnded.Invoke();
  // Instance reads as empty once its menu is gone, so code that uses it outside the menu scene has
  // to test it first.
  EXPECT_FALSE(MainMenuController::Instance);
}

}  // namespace
}  // namespace Bomsel::StoryTests
