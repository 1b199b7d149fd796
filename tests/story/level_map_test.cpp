#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/objects/game_object.h"
#include "engine/objects/transform.h"
#include "story/menu/menu_way.h"
#include "tests/story/main_menu_fixture.h"

namespace Bomsel::StoryTests {
namespace {

using MenuState = MainMenuController::MenuState;

class LevelMapTest : public MainMenuTest {
 protected:
  // Opens the menu with `progress` keys stored, presses an age and runs until the page's turn
  // has ended, the frame in which the path reveal begins.
  void OpenMap(const std::vector<std::string>& progress) {
    for (const std::string& key : progress)
      prefs().SetInt(key, 1);
    OpenMenu();
    PressAge(Age::older);
    TicksUntil(MenuState::map);
    Tick(15);
  }
};

struct Evaluation {
  const char* name;
  std::vector<std::string> progress;
  std::vector<std::string> passed;  // opaque and tappable
  std::vector<std::string> next;    // faint, pulsing and tappable
};

class LevelEvaluationTest : public MainMenuTest,
                            public ::testing::WithParamInterface<Evaluation> {};

TEST_P(LevelEvaluationTest, PassedLevelsAreOpaqueTheNextFaintAndTheRestLocked) {
  const Evaluation& c = GetParam();
  for (const std::string& key : c.progress)
    prefs().SetInt(key, 1);
  OpenMenu();
  for (const auto& level : menu().mas_levelsSequence) {
    SCOPED_TRACE(level.levelName);
    const bool passed = std::count(c.passed.begin(), c.passed.end(), level.levelName) > 0;
    const bool next = std::count(c.next.begin(), c.next.end(), level.levelName) > 0;
    EXPECT_EQ(level.isThisLevelPassed, passed);
    EXPECT_EQ(level.isThisNextLevel, next);
    EXPECT_EQ(level.isLevelUnlocked, passed || next);
    EXPECT_EQ(ColliderOn(level.goSceneElement->name()), passed || next);
    if (passed) {
      EXPECT_FLOAT_EQ(PhotoAlpha(level.levelName), 1);
    } else if (next) {
      EXPECT_FLOAT_EQ(PhotoAlpha(level.levelName), 50.0f / 255);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Progress, LevelEvaluationTest,
    ::testing::Values(
        Evaluation{"FreshStart", {}, {}, {"Scene1"}},
        Evaluation{"AfterTheFirstPhoto", {"Scene1_passed", "Scene2"}, {"Scene1"}, {"Scene2"}},
        // A passed level counts as passed whatever its own key holds.
        Evaluation{"PassedWithoutItsOwnKey",
                   {"Scene1_passed", "Scene2_passed", "Scene3"},
                   {"Scene1", "Scene2"},
                   {"Scene3"}},
        Evaluation{"TwoOpenLevels",
                   {"Scene1_passed", "Scene2", "Scene5"},
                   {"Scene1"},
                   {"Scene2", "Scene5"}},
        // The last level's photo opens the sand castle's level again.
        Evaluation{"AllPassed",
                   {"Scene1_passed", "Scene2_passed", "Scene3_passed", "Scene5_passed",
                    "Scene6_passed", "Scene8_passed", "Scene9_passed", "Scene11_passed",
                    "Scene11ValleyBall_passed", "Scene12_passed", "Scene11"},
                   {"Scene1", "Scene2", "Scene3", "Scene5", "Scene6", "Scene8", "Scene9", "Scene11",
                    "Scene11ValleyBall", "Scene12"},
                   {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LevelMapTest, PassedPathsAppearAtOnceInMapOrderThenTheNextIsDrawnDotByDot) {
  OpenMap({"Scene1_passed", "Scene2_passed", "Scene3"});
  // 0.01 s a step: one dot a frame, the first with the end of the turn.
  EXPECT_EQ(DotsShown("Scene1"), 1);
  EXPECT_EQ(DotsShown("Scene2"), 0);
  Tick(3);
  EXPECT_EQ(DotsShown("Scene1"), 4);
  EXPECT_EQ(DotsShown("Scene2"), 0) << "a path waits for the one before it";
  // Its fifth step ends it; the reveal sees that in the next frame and goes on.
  Tick(3);
  EXPECT_EQ(DotsShown("Scene2"), 1);
  Tick(3);
  EXPECT_EQ(DotsShown("Scene2"), 4);
  Tick(3);
  EXPECT_EQ(DotsShown("Scene3"), 1);
  EXPECT_EQ(DotsShown("Scene5"), 0);
  // 0.3 s a dot for the next level.
  Tick(2);
  EXPECT_EQ(DotsShown("Scene3"), 1);
  Tick();
  EXPECT_EQ(DotsShown("Scene3"), 2);
  Tick(30);
  EXPECT_EQ(DotsShown("Scene3"), 4);
  EXPECT_EQ(DotsShown("Scene5"), 0) << "a locked level's path stays hidden";
}

TEST_F(LevelMapTest, OfTwoOpenLevelsOnlyTheFirstGetsItsPathBothPulseAndBothOpen) {
  OpenMap({"Scene1_passed", "Scene2", "Scene5"});
  Tick(60);
  EXPECT_EQ(DotsShown("Scene2"), 4);
  EXPECT_EQ(DotsShown("Scene3"), 0);
  EXPECT_EQ(DotsShown("Scene5"), 0);
  // The pulse: up to 1.1 times the width scale in 0.5 s, then back, a hundred times.
  for (const char* level : {"Scene_2", "Scene_5", "Scene_1"}) {
    float least = 10;
    float most = 0;
    for (int i = 0; i < 10; ++i) {
      Tick();
      least = std::min<float>(least, Object(level).transform().localScale.x);
      most = std::max<float>(most, Object(level).transform().localScale.x);
    }
    if (std::string(level) == "Scene_1") {
      EXPECT_FLOAT_EQ(most, 1) << "a passed level does not pulse";
    } else {
      // The first frame's evaluation and the map's each started one: the later one, from
      // where the first had taken it, sets the size.
      EXPECT_GT(most - least, 0.05f) << level;
      EXPECT_GE(least, 1) << level;
      EXPECT_LE(most, 1.1f * 1.1f) << level;
    }
  }
  ClickAt("Scene_5");
  EXPECT_EQ(Kelvo::SceneLoader::GetTargetSceneName(), "Scene5");
}

TEST_F(LevelMapTest, APassedLevelCanBePlayedAgain) {
  OpenMap({"Scene1_passed", "Scene2"});
  ClickAt("Scene_1");
  EXPECT_TRUE(Kelvo::SceneLoader::IsLoadingLevel());
  EXPECT_EQ(Kelvo::SceneLoader::GetTargetSceneName(), "Scene1");
}

// The dots are matched by containment: with "10" before "1", step 1 finds "10" again.
TEST_F(MainMenuTest, ADotIsFoundByTheFirstNameThatContainsItsStep) {
  engine::GameObject* path = engine::GameObject::Create("WayTest");
  for (const char* name : {"0", "10", "1", "2"}) {
    engine::GameObject::Create(name)->transform().SetParent(&path->transform());
  }
  auto* way = path->AddComponent<MenuWay>();
  way->HidePath();
  way->ShowPath(0.3f);
  EXPECT_TRUE(way->isUnlockingNow);
  Tick(30);
  EXPECT_FALSE(way->isUnlockingNow);
  std::vector<bool> shown;
  for (const auto& dot : way->list_Way)
    shown.push_back(dot->activeSelf());
  EXPECT_EQ(shown, (std::vector<bool>{true, true, false, true}));
  // Hiding stops a reveal under way and leaves it marked as unlocking.
  way->ShowPath(0.3f);
  Tick(4);
  way->HidePath();
  Tick(30);
  for (const auto& dot : way->list_Way)
    EXPECT_FALSE(dot->activeSelf());
  EXPECT_TRUE(way->isUnlockingNow);
}

}  // namespace
}  // namespace Bomsel::StoryTests
