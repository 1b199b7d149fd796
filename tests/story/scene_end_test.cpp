/*
 * Checks how a scene begins and ends: the fade that clears a cover image, the hand-over to a next
 * scene and the canvas made for fading. StaticParams::AutoFade has two forms, one without
 * arguments that fades and one with a scene name that switches. Both are routines run on a
 * component of the active scene, and their first step happens inside Run. A scene change takes
 * that component along, so a test that goes on afterwards needs NewRunner first.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/objects/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "framework/game/scene_loader.h"
#include "story/toolkit/static_params.h"
#include "tests/story/story_fixture.h"

namespace Bomsel::StoryTests {
namespace {

using Kelvo::SceneLoader;

class SceneEndTest : public StoryTest {
 protected:
  void SetUp() override {
    StoryTest::SetUp();
    engine().scenes().Register("Scene4", 2, nullptr);
    NewRunner();
  }
  // A component of the active scene to run the routines on.
  void NewRunner() {
    runner_ = engine::GameObject::Create("Scene3")->AddComponent<engine::Component>();
  }
  engine::RoutineHandle Run(engine::Routine routine) {
    return runner_->StartCoroutine(std::move(routine));
  }

 private:
  engine::Component* runner_ = nullptr;
};

TEST_F(SceneEndTest, TheFadeInClearsItsCoverInThirtySixStepsAtThirtyFramesASecond) {
  engine::GameObject* cover = engine::GameObject::Create("AutoFade", engine::TransformKind::Rect);
  auto* image = cover->AddComponent<engine::Image>();
  // The alpha of 0 shows that the fade sets its own opaque start, and the three unequal colour
  // parts would show if it touched more than alpha.
  image->color = {0.2f, 0.4f, 0.6f, 0};
  cover->SetActive(false);
  // Sets the frame time to a thirtieth of a second before the fade's first step, which runs inside
  // Run and would otherwise use an earlier frame's time.
  engine().Tick(1.0 / 30);

  const auto fade = Run(StaticParams::AutoFade());
  EXPECT_TRUE(cover->activeSelf());
  // 247.67 is cut to 247 for display, but the count goes on with its fraction: 34 steps take off
  // 249.3 and the 35th passes 255. Counting on from the cut value would lose 8 a step and end in
  // the 32nd.
  EXPECT_FLOAT_EQ(image->color.a, 247 / 255.0f) << "255 - 7.33 in the first step";
  // Starts at 1 for the step already made inside Run.
  int steps = 1;
  float last_alpha = image->color.a;
  while (fade.running() && steps < 100) {
    engine().Tick(1.0 / 30);
    ++steps;
    // The last step hides the cover, so last_alpha keeps the value of the last step in which it
    // was visible.
    if (cover->activeSelf()) {
      EXPECT_LE(image->color.a, last_alpha);
      last_alpha = image->color.a;
    }
  }
  EXPECT_EQ(steps, 36);
  EXPECT_EQ(last_alpha, 0) << "clear in the 35th step";
  EXPECT_FALSE(cover->activeSelf()) << "hidden in the step after";
  EXPECT_EQ(image->color.r, 0.2f) << "the colour stays";
}

TEST_F(SceneEndTest, TheFadeInStandsStillWhileTheGameDoes) {
  engine::GameObject* cover = engine::GameObject::Create("AutoFade", engine::TransformKind::Rect);
  auto* image = cover->AddComponent<engine::Image>();
  engine::Time::setTimeScale(0);
  // This tick brings the scaled frame time to 0 before the fade begins, so that its first step
  // takes nothing off either.
  Tick();
  const auto fade = Run(StaticParams::AutoFade());
  Tick(50);
  EXPECT_EQ(image->color.a, 1);
  EXPECT_TRUE(fade.running());
}

TEST_F(SceneEndTest, ASceneWithoutACoverSaysSoAndGoesOn) {
  const auto fade = Run(StaticParams::AutoFade());
  EXPECT_FALSE(fade.running());
  EXPECT_TRUE(log.Contains("StaticParams: the scene has no \"AutoFade\" cover image to fade in"));
}

TEST_F(SceneEndTest, TheHandOverSwitchesAfterTheFrameWhateverItsAdsFlagSays) {
  for (bool ads : {true, false}) {
    const auto hand_over = Run(StaticParams::AutoFade("Scene4", ads));
    // The routine has made its first step but waits for the frame to pass, so no load is under way
    // yet.
    EXPECT_FALSE(SceneLoader::IsLoadingLevel());
    Tick();
    EXPECT_FALSE(hand_over.running());
    ASSERT_TRUE(SceneLoader::IsLoadingLevel()) << "ads " << ads;
    EXPECT_EQ(SceneLoader::GetTargetSceneName(), "Scene4");
    for (int i = 0; i < 100 && SceneLoader::IsLoadingLevel(); ++i)
      Tick();
    EXPECT_EQ(SceneLoader::GetCurrentSceneName(), "Scene4");
    // Scene4 has replaced the scene that held the runner, so the second round needs the starting
    // scene again and a new runner in it.
    engine().scenes().LoadNow("Test");
    NewRunner();
  }
}

TEST_F(SceneEndTest, AHandOverToANameThatIsNoSceneOfTheGameSwitchesNowhere) {
  // The first name differs from the registered Scene4 only in case, so the lookup has to be exact.
  for (const char* name : {"scene4", "Scene99"}) {
    Run(StaticParams::AutoFade(name, false));
    Tick(2);
    EXPECT_FALSE(SceneLoader::IsLoadingLevel()) << name;
    EXPECT_TRUE(log.Contains(std::string("StaticParams: \"") + name +
                             "\" is no scene of the game; no switch"));
  }
}

TEST_F(SceneEndTest, TheFadeCanvasIsAnEmptyOverlayOnTheUILayer) {
  engine::GameObject* canvas_object = StaticParams::CreateFadeCanvas();
  EXPECT_EQ(canvas_object->name(), "CanvasFade");
  ASSERT_NE(canvas_object->rectTransform(), nullptr);
  auto* canvas = canvas_object->GetComponent<engine::Canvas>();
  EXPECT_EQ(canvas->sortingLayerName, "UI");
  EXPECT_EQ(canvas->sortingOrder, 10000);
  EXPECT_NE(canvas_object->GetComponent<engine::CanvasScaler>(), nullptr);
  EXPECT_NE(canvas_object->GetComponent<engine::GraphicRaycaster>(), nullptr);
  EXPECT_EQ(canvas_object->transform().childCount(), 0);
}

}  // namespace
}  // namespace Bomsel::StoryTests
