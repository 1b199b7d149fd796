/*
 * Checks what taking a photo at the end of a level does, by running StaticParams::Photo as a
 * routine on a plain component. The routine's first step runs inside TakePhoto, so overlay, sound,
 * stored progress and the menu's static fields can be read without a tick. The switch to the main
 * menu follows a second of game time later, which is ten frames at the fixture's ten a second.
 * FrameOfSwitch finds that frame by ticking until the scene loader reports a load.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/animation/animator.h"
#include "engine/objects/game_object.h"
#include "engine/time/time.h"
#include "framework/ads_interop/ads_wrapper.h"
#include "framework/game/scene_loader.h"
#include "story/menu/main_menu_controller.h"
#include "story/toolkit/static_params.h"
#include "tests/story/story_fixture.h"

namespace Bomsel::StoryTests {
namespace {

using Kelvo::SceneLoader;

// The edition's ad layer, counting its banner closes.
class CountingAdLayer : public Kelvo::ADS::IEditionAdLayer {
 public:
  void CloseBanner() override { ++closed; }
  int closed = 0;
};

class PhotoTest : public StoryTest {
 protected:
  void SetUp() override {
    StoryTest::SetUp();
    engine().scenes().Register("MainMenu", 2, nullptr);
    AddClip("звук фотоаппарата", 0.5);
    foto_ = engine::GameObject::Create("Foto", engine::TransformKind::Rect);
    foto_->AddComponent<engine::Animator>()->SetController("Foto");
    // The overlay starts hidden, so finding it active later proves that the photo showed it.
    foto_->SetActive(false);
    runner_ = engine::GameObject::Create("Scene5")->AddComponent<engine::Component>();
    Tick();
  }
  engine::RoutineHandle TakePhoto(const char* level, const char* next) {
    return runner_->StartCoroutine(StaticParams::Photo(level, next));
  }
  // Ticks until a switch is asked for; the frame it was, or -1.
  int64_t FrameOfSwitch() {
    for (int i = 0; i < 200; ++i) {
      // Asked before ticking, so a switch already under way is reported with the current frame.
      // The limit of 200 ticks turns a switch that does not come into -1 instead of a hang.
      if (SceneLoader::IsLoadingLevel())
        return engine::Time::frameCount();
      Tick();
    }
    return -1;
  }

  engine::GameObject* foto_ = nullptr;

 private:
  engine::Component* runner_ = nullptr;
};

TEST_F(PhotoTest, APhotoStoresProgressAndReturnsToTheMainMenuASecondLater) {
  const int64_t taken = engine::Time::frameCount();
  TakePhoto("Scene5", "Scene6");
  EXPECT_TRUE(foto_->activeSelf());
  EXPECT_EQ(foto_->GetComponent<engine::Animator>()->currentStateName(), "Foto");
  EXPECT_NE(engine::GameObject::Find("[~SOUND]звук фотоаппарата"), nullptr);
  EXPECT_EQ(prefs().GetInt("Scene6"), 1);
  EXPECT_EQ(prefs().GetInt("Scene5_passed"), 1);
  EXPECT_TRUE(MainMenuController::sIsReturnPhotoNeed);
  EXPECT_EQ(MainMenuController::sScenePhotoName, "Scene5");

  EXPECT_EQ(FrameOfSwitch(), taken + 10);
  EXPECT_EQ(SceneLoader::GetTargetSceneName(), "MainMenu");
  // The bound ends the wait if the load does not finish; the scene name checked next then fails
  // the test.
  for (int i = 0; i < 100 && SceneLoader::IsLoadingLevel(); ++i)
    Tick();
  EXPECT_EQ(SceneLoader::GetCurrentSceneName(), "MainMenu");
  EXPECT_TRUE(MainMenuController::sIsReturnPhotoNeed) << "the menu consumes it";
}

TEST_F(PhotoTest, ThePhotoOfTheLastLevelOpensScene11Again) {
  prefs().SetInt("Scene11", 1);
  TakePhoto("Scene12", "Scene11");
  EXPECT_EQ(prefs().GetInt("Scene11"), 1);
  EXPECT_EQ(prefs().GetInt("Scene12_passed"), 1);
  // The passed mark belongs to the level photographed, Scene12, and not to the one that is opened.
  EXPECT_FALSE(prefs().HasKey("Scene11_passed"));
}

TEST_F(PhotoTest, TheBannerIsClosedBeforeTheSwitchWhenThereIsAnAdLayer) {
  auto ads = std::make_shared<CountingAdLayer>();
  Kelvo::ADS::AdsServices::edition = ads;
  TakePhoto("Scene2", "Scene3");
  // Nine frames are 0.9 s, one short of the wait, so the banner must still be open; the tenth both
  // closes it and starts the load.
  Tick(9);
  EXPECT_EQ(ads->closed, 0);
  Tick();
  EXPECT_EQ(ads->closed, 1);
  EXPECT_TRUE(SceneLoader::IsLoadingLevel());
}

TEST_F(PhotoTest, APauseDuringTheWaitDelaysTheReturnByItsLength) {
  const int64_t taken = engine::Time::frameCount();
  TakePhoto("Scene1", "Scene2");
  Tick(4);
  engine::Time::setTimeScale(0);
  Tick(7);
  engine::Time::setTimeScale(1);
  // Four frames run before the pause and seven pass during it, so six of the ten are still to
  // come: 4 + 7 + 6 = 17.
  EXPECT_EQ(FrameOfSwitch(), taken + 17);
}

TEST_F(PhotoTest, APhotoWithoutItsOverlayStillStoresAndReturns) {
  engine::Destroy(foto_);
  // The tick lets the destruction happen before the photo looks for the overlay; foto_ must not be
  // used after it.
  Tick();
  TakePhoto("Scene3", "Scene5");
  EXPECT_TRUE(log.Contains("StaticParams: the scene has no \"Foto\" overlay to show"));
  EXPECT_EQ(prefs().GetInt("Scene5"), 1);
  EXPECT_FALSE(prefs().HasKey("Scene4")) << "no map level";
  EXPECT_GT(FrameOfSwitch(), 0);
}

}  // namespace
}  // namespace Bomsel::StoryTests
