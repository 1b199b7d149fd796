#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "engine/camera.h"
#include "engine/engine.h"
#include "engine/input.h"
#include "engine/objects/sprite_renderer.h"
#include "engine/objects/transform.h"
#include "framework/game/scene_loader.h"
#include "story/toolkit/static_params.h"
#include "tests/story/main_menu_fixture.h"

namespace Bomsel::StoryTests {
namespace {

using MenuState = MainMenuController::MenuState;

class PhotoReturnTest : public MainMenuTest {
 protected:
  using MainMenuTest::TicksUntil;

  // The menu as a level's photo leaves it: the level passed, the next open, the statics set.
  void ReturnFrom(const std::string& level, const std::string& next) {
    prefs().SetInt(level + "_passed", 1);
    prefs().SetInt(next, 1);
    MainMenuController::sIsReturnPhotoNeed = true;
    MainMenuController::sScenePhotoName = level;
    OpenMenu();
  }
  static int PrintOrder(const std::string& level) {
    return Helpers::Find<engine::SpriteRenderer>(level + "_isPhoto")->sortingOrder;
  }
  bool AnyColliderOn() {
    for (const auto& level : menu().mas_levelsSequence) {
      if (ColliderOn(level.goSceneElement->name()))
        return true;
    }
    return false;
  }
  // Runs frames until `done`; the frames it took, or -1.
  template <class Done>
  int TicksUntil(Done done, int limit = 300) {
    for (int i = 0; i < limit; ++i) {
      if (done())
        return i;
      Tick();
    }
    return -1;
  }
};

TEST_F(PhotoReturnTest, ALevelsPhotoTakenInItsSceneFliesIntoTheAlbumOfTheNextMenu) {
  engine::GameObject* level = engine::GameObject::Create("Scene2 controller");
  auto* runner = level->AddComponent<engine::Component>();
  Tick();
  runner->StartCoroutine(StaticParams::Photo("Scene2", "Scene3"));
  const int arrived =
      TicksUntil([] { return Kelvo::SceneLoader::GetCurrentSceneName() == "MainMenu"; });
  ASSERT_GT(arrived, 0);
  // The menu's first frame was the one it arrived in.
  EXPECT_TRUE(Active("Scene2_isPhoto"));
  EXPECT_EQ(menu().currentMenuState, MenuState::mainMenu);
  EXPECT_EQ(TicksUntil([] { return !MainMenuController::sIsReturnPhotoNeed; }), 20);
  EXPECT_TRUE(log.Contains("sScenePhotoName Scene2"));
  EXPECT_TRUE(ColliderOn("Scene_3"));
}

TEST_F(PhotoReturnTest, TheNewPhotoStandsInTheMiddleThenFliesToItsSlotAfterTwoSeconds) {
  prefs().SetInt("Scene1_passed", 1);
  ReturnFrom("Scene2", "Scene3");
  // At once: the album view, the photo print over the page, the book open, no level tappable.
  EXPECT_TRUE(Active("Scene2_isPhoto"));
  EXPECT_EQ(PrintOrder("Scene2"), 10 + 200);
  EXPECT_EQ(BookState(), "BookOpenedIdle");
  EXPECT_TRUE(Active("FotoPrint"));
  EXPECT_EQ(Helpers::Find<engine::Animator>("FotoPrint")->currentStateName(), "PhotoEnd");
  EXPECT_TRUE(Object("MenuLoading").activeSelf());
  EXPECT_FALSE(Active("LangPanel"));
  EXPECT_FALSE(AnyColliderOn());
  for (const char* name : {"Tamsi", "Ferlo", "Bomsel_mama", "Bomsel_papa"})
    EXPECT_FALSE(Active(name)) << name;
  EXPECT_EQ(menu().cameraTargetScale, 5);
  // The reveal runs at once: the two passed paths, then the next one dot by dot.
  Tick(12);
  EXPECT_EQ(DotsShown("Scene1"), 4);
  EXPECT_EQ(DotsShown("Scene2"), 4);
  EXPECT_GE(DotsShown("Scene3"), 1);

  Tick(7);
  EXPECT_TRUE(MainMenuController::sIsReturnPhotoNeed);
  EXPECT_EQ(menu().currentMenuState, MenuState::mainMenu);
  Tick();
  // Two seconds in: the flight starts, the statics are used up, the map is live.
  EXPECT_FALSE(MainMenuController::sIsReturnPhotoNeed);
  EXPECT_TRUE(MainMenuController::sScenePhotoName.empty());
  EXPECT_TRUE(log.Contains("sScenePhotoName Scene2"));
  EXPECT_EQ(PrintOrder("Scene2"), 10 + 300);
  EXPECT_EQ(menu().currentMenuState, MenuState::map);
  EXPECT_FALSE(Active("ButtonAge2"));
  EXPECT_FALSE(Active("ButtonAge4"));
  EXPECT_TRUE(ColliderOn("Scene_1"));
  EXPECT_TRUE(ColliderOn("Scene_2"));
  EXPECT_TRUE(ColliderOn("Scene_3"));
  EXPECT_FALSE(ColliderOn("Scene_5"));

  Tick(30);
  const engine::Transform& print = Object("Scene2_isPhoto").transform();
  const engine::Transform& slot = Object("Scene2_photoPos").transform();
  EXPECT_NEAR(print.position().x, slot.position().x, 0.01);
  EXPECT_NEAR(print.position().y, slot.position().y, 0.01);
  EXPECT_NEAR(print.localScale.x, 1, 0.01);
  EXPECT_NEAR(print.localEulerAngles.z, 0, 1);
  // It goes 5 s after its flight began, as the slot shows the passed level's photo.
  Tick(19);
  EXPECT_TRUE(Active("Scene2_isPhoto"));
  Tick();
  EXPECT_FALSE(Active("Scene2_isPhoto"));
  EXPECT_FLOAT_EQ(PhotoAlpha("Scene2"), 1);
}

TEST_F(PhotoReturnTest, AReturnWithoutAPhotoShowsTheFamilyPage) {
  OpenMenu();
  Tick(30);
  EXPECT_EQ(menu().currentMenuState, MenuState::mainMenu);
  EXPECT_TRUE(Active("ButtonAge2"));
  EXPECT_TRUE(Active("Tamsi"));
  EXPECT_EQ(BookState(), "FamilyPage");
  EXPECT_FALSE(Active("FotoPrint"));
}

TEST_F(PhotoReturnTest, AfterTheLastLevelTheFamilyDancesAndNoLevelOpensUntilAnAgePress) {
  for (const char* level : {"Scene1", "Scene2", "Scene3", "Scene5", "Scene6", "Scene8", "Scene9",
                            "Scene11", "Scene11ValleyBall"})
    prefs().SetInt(std::string(level) + "_passed", 1);
  ReturnFrom("Scene12", "Scene11");
  TicksUntil([] { return !MainMenuController::sIsReturnPhotoNeed; });
  // The dance begins: the family off the book, at its places; the map is not live.
  EXPECT_EQ(menu().currentMenuState, MenuState::map);
  EXPECT_FALSE(AnyColliderOn());
  EXPECT_EQ(Object("Tamsi").transform().parent(), nullptr);
  EXPECT_NEAR(Object("Bomsel_papa").transform().position().x, -13.8f, 1e-4);
  ClickAt("Scene_1");
  EXPECT_FALSE(Kelvo::SceneLoader::IsLoadingLevel());

  // 5 s on (the tap took two frames): the book closes on the family page, the paths go.
  Tick(47);
  EXPECT_EQ(menu().currentMenuState, MenuState::map);
  Tick();
  EXPECT_EQ(menu().currentMenuState, MenuState::mainMenu);
  EXPECT_EQ(BookState(), "Close_book_menu");
  EXPECT_EQ(DotsShown("Scene1"), 0);
  EXPECT_EQ(menu().cameraTargetScale, 2.24f);
  // 2 s later the dance: the page sides, the girl's dance, the others run to their points.
  Tick(20);
  EXPECT_TRUE(Active("PageSideLeft"));
  EXPECT_TRUE(Active("PageSideRight"));
  EXPECT_TRUE(Active("Tamsi"));
  EXPECT_EQ(Helpers::Find<engine::Animator>("Tamsi")->currentStateName(), "tamsifinal");
  EXPECT_TRUE(menu().ferloController->WalkCheck());
  EXPECT_TRUE(Helpers::Find<engine::Animator>("Ferlo")->GetBool("final"));
  EXPECT_FALSE(menu().shotdone);
  // The girl's dance ends in 4 s, a flash of the splash photo, then the family page again.
  const int danced = TicksUntil([this] { return Active("SplashPhoto"); });
  EXPECT_EQ(danced, 41);
  EXPECT_TRUE(menu().shotdone);
  EXPECT_FALSE(Helpers::Find<engine::Animator>("Ferlo")->enabled());
  Tick();
  EXPECT_FALSE(Active("SplashPhoto"));
  EXPECT_EQ(menu().cameraTargetScale, 2);
  Tick(10);
  EXPECT_EQ(menu().cameraTargetScale, 4.17f);
  EXPECT_FALSE(Active("PageSideLeft"));
  EXPECT_TRUE(Active("ButtonAge2"));
  EXPECT_TRUE(Active("LangPanel"));
  EXPECT_TRUE(Active("SettingsOverflowHolder"));
  EXPECT_EQ(Object("Tamsi").transform().parent(), &Object("List_1").transform());
  ClickAt("Scene_1");
  EXPECT_FALSE(Kelvo::SceneLoader::IsLoadingLevel());

  // An age press opens the map again.
  PressAge(Age::younger);
  TicksUntil([this] { return menu().currentMenuState == MenuState::map; });
  Tick(40);
  ClickAt("Scene_12");
  EXPECT_EQ(Kelvo::SceneLoader::GetTargetSceneName(), "Scene12");
}

// The camera's view holds the whole of a character's drawing.
bool InView(const std::string& name) {
  const engine::Camera& camera = *engine::Camera::main();
  const engine::Rect box = Helpers::Find(name)
                               ->transform()
                               .Find("body")
                               ->gameObject()
                               .GetComponent<engine::SpriteRenderer>()
                               ->bounds();
  for (const engine::Vector3 corner :
       {engine::Vector3{box.x, box.y, 0}, {box.x + box.width, box.y + box.height, 0}}) {
    const engine::Vector3 seen = camera.WorldToViewportPoint(corner);
    if (seen.x < 0 || seen.x > 1 || seen.y < 0 || seen.y > 1)
      return false;
  }
  return true;
}

// The boy, Mama and Papa run in from beyond the book's sides to their places beside the dancing
// girl, the close view shows the four of them when the photo flashes, and the family page after
// it has each one on its own place, the girl on hers.
TEST_F(PhotoReturnTest, TheClosingDanceShowsTheWholeFamilyAndLeavesEachOnItsPlace) {
  ReturnFrom("Scene12", "Scene11");
  TicksUntil([] { return !MainMenuController::sIsReturnPhotoNeed; });
  TicksUntil([this] { return Active("PageSideLeft"); });
  const char* const runners[] = {"Ferlo", "Bomsel_mama", "Bomsel_papa"};
  for (const char* name : runners)
    EXPECT_FALSE(InView(name)) << name << " starts beyond the book";
  EXPECT_TRUE(InView("Tamsi"));

  ASSERT_GT(TicksUntil([this] { return Active("SplashPhoto"); }), 0);
  for (const char* name : {"Tamsi", "Ferlo", "Bomsel_mama", "Bomsel_papa"})
    EXPECT_TRUE(InView(name)) << name << " is in the photo";
  for (const char* name : runners) {
    EXPECT_FALSE(Object(name).GetComponent<PlayerController>()->WalkCheck()) << name;
    EXPECT_EQ(Helpers::Find<engine::Animator>(name)->currentStateName(), "final") << name;
  }
  Tick();
  for (const char* name : {"Tamsi", "Ferlo", "Bomsel_mama", "Bomsel_papa"})
    EXPECT_TRUE(InView(name)) << name << " is in the flash's view";

  TicksUntil([this] { return Active("ButtonAge2"); });
  for (const auto& [name, place] : {std::pair{"Tamsi", "Way_Tamsi"},
                                    {"Ferlo", "Way_Ferlo"},
                                    {"Bomsel_mama", "Way_mama"},
                                    {"Bomsel_papa", "Way_papa"}}) {
    const engine::Vector3 at = Object(name).transform().position();
    const engine::Vector3 point = Object(place).transform().position();
    EXPECT_NEAR(at.x, point.x, 1e-4) << name;
    EXPECT_NEAR(at.y, point.y, 1e-4) << name;
  }
}

class DeveloperKeyTest : public MainMenuTest, public ::testing::WithParamInterface<bool> {
 protected:
  void SetUp() override {
    options.development = GetParam();
    MainMenuTest::SetUp();
  }
};

TEST_P(DeveloperKeyTest, SClosesTheBookOnlyInADevelopmentBuild) {
  const bool development = GetParam();
  OpenMenu();
  PressAge(Age::younger);
  TicksUntil(MenuState::map);
  Tick(25);
  ASSERT_EQ(DotsShown("Scene1"), 4);
  engine().input().PressKey(engine::KeyCode::S);
  Tick(2);
  if (development) {
    EXPECT_EQ(menu().currentMenuState, MenuState::mainMenu);
    EXPECT_EQ(BookState(), "Close_book_menu");
    EXPECT_EQ(DotsShown("Scene1"), 0);
    EXPECT_FALSE(ColliderOn("Scene_1"));
    EXPECT_FALSE(Active("ButtonAge2")) << "the age buttons stay as they were";
  } else {
    EXPECT_EQ(menu().currentMenuState, MenuState::map);
    EXPECT_EQ(BookState(), "BookOpenedIdle");
    EXPECT_EQ(DotsShown("Scene1"), 4);
    EXPECT_TRUE(ColliderOn("Scene_1"));
  }
}

INSTANTIATE_TEST_SUITE_P(Builds, DeveloperKeyTest, ::testing::Bool(), [](const auto& info) {
  return std::string(info.param ? "Development" : "Release");
});

}  // namespace
}  // namespace Bomsel::StoryTests
