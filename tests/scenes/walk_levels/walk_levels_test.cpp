#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "content/scene6_layout.h"
#include "engine/camera.h"
#include "engine/device.h"
#include "engine/objects/game_object.h"
#include "engine/time/time.h"
#include "engine/ui/screen_rect.h"
#include "engine/ui/selectable.h"
#include "framework/game/scene_loader.h"
#include "scenes/scene06/scene6.h"
#include "scenes/scene09/scene9.h"
#include "tests/story/character_fixture.h"

namespace Bomsel::StoryTests {
namespace {

using Kelvo::SceneLoader;

// The family at the left, the walk points and the scene's controller, at 10 frames a second.
class WalkLevelTest : public CharacterTest {
 protected:
  void SetUp() override {
    CharacterTest::SetUp();
    engine().scenes().Register("Scene7", 2, nullptr);
    engine().scenes().Register("Scene10", 3, nullptr);
    AddClip("kd-35", 1);
    AddClip("kd-65", 1);
    papa_ = MakeCharacter("Bomsel_papa", {-8, 0}, PlayerType::pApa);
    mama_ = MakeCharacter("Bomsel_mama", {-7, 0}, PlayerType::mama);
    tamsi_ = MakeCharacter("Tamsi", {-6, 0});
    ferlo_ = MakeCharacter("Ferlo", {-5, 0}, PlayerType::ferlo);
  }

  // Ticks until `done` holds; the frames it took, or -1 after 60 s.
  template <class Done>
  int FramesUntil(Done done) {
    for (int frames = 0; frames < 600; ++frames) {
      if (done())
        return frames;
      Tick();
    }
    return -1;
  }
  static bool Joyful(const PlayerController* character) { return Bool(character, "joy"); }

  PlayerController* papa_ = nullptr;
  PlayerController* mama_ = nullptr;
  PlayerController* tamsi_ = nullptr;
  PlayerController* ferlo_ = nullptr;
};

TEST_F(WalkLevelTest, Scene6WaitsForTheSlowestThenSpeaksCheersAndOpensTheDressingRoom) {
  MakePoint("Way_PApa", {10, 0});  // 18 units: 4 s at 4.5 units a second
  MakePoint("Way_Mama", {-6, 0});
  MakePoint("Way_Tamsi", {-5, 0});
  MakePoint("Way_Ferlo", {-4, 0});
  engine::GameObject::Create("Scene6")->AddComponent<Scene6>();

  Tick(13);  // the start in the next frame, then 1.2 s
  EXPECT_TRUE(papa_->WalkCheck());
  EXPECT_EQ(tamsi_->currentWalkAnimType, WalkAnimType::SpecRun) << "the children run";
  EXPECT_EQ(ferlo_->currentWalkAnimType, WalkAnimType::SpecRun);
  EXPECT_EQ(mama_->currentWalkAnimType, WalkAnimType::Walk);
  EXPECT_NEAR(FramesUntil([&] { return !papa_->WalkCheck(); }), 40, 1);
  EXPECT_FALSE(tamsi_->WalkCheck());
  Tick();
  EXPECT_NE(engine::GameObject::Find("[~SOUND]kd-35"), nullptr)
      << "the line waits for papa, the last to arrive";
  EXPECT_EQ(Facing(tamsi_), 180) << "the girl turns about";
  EXPECT_EQ(Facing(papa_), 0) << "papa keeps facing the way he came";

  // The 1 s line, 0.5 s, the joy within 0.5 s, and the switch 2.5 s after the fireworks.
  Tick(14);
  EXPECT_FALSE(Joyful(papa_));
  Tick(7);
  EXPECT_TRUE(Joyful(papa_) && Joyful(mama_) && Joyful(tamsi_) && Joyful(ferlo_));
  EXPECT_FALSE(SceneLoader::IsLoadingLevel());
  EXPECT_GE(FramesUntil([] { return SceneLoader::IsLoadingLevel(); }), 15);
  EXPECT_EQ(SceneLoader::GetTargetSceneName(), "Scene7");
}

TEST_F(WalkLevelTest, Scene9GoesOnOnceTheGirlArrivesAndTheOthersStopWhereTheyAre) {
  MakePoint("TamsiWalkPoint", {3, 0});  // 9 units: 2 s
  engine::GameObject::Create("Scene9")->AddComponent<Scene9>();

  Tick(13);
  EXPECT_NEAR(FramesUntil([&] { return !tamsi_->WalkCheck(); }), 20, 1);
  EXPECT_FALSE(papa_->WalkCheck()) << "stopped with her";
  const float papa_x = papa_->transform().position().x;
  EXPECT_NEAR(papa_x, -8 + 9, 0.5f) << "papa went as far as the girl did, give or take a step";
  EXPECT_EQ(Facing(tamsi_), 180);
  EXPECT_EQ(Facing(ferlo_), 180);
  EXPECT_EQ(Facing(mama_), 0) << "mama keeps facing right";
  Tick();
  EXPECT_NE(engine::GameObject::Find("[~SOUND]kd-65"), nullptr);
  Tick(10);
  EXPECT_EQ(papa_->transform().position().x, papa_x) << "nobody walks on";

  // No pause before the joy here: within 0.5 s of the line's end.
  Tick(5);
  EXPECT_TRUE(Joyful(papa_) && Joyful(mama_) && Joyful(tamsi_) && Joyful(ferlo_));
  EXPECT_FALSE(SceneLoader::IsLoadingLevel());
  EXPECT_GE(FramesUntil([] { return SceneLoader::IsLoadingLevel(); }), 15);
  EXPECT_EQ(SceneLoader::GetTargetSceneName(), "Scene10");
}

// The two walks' layouts as the game builds them: what the controllers find, and the one line a
// layout writes when a clip it needs is missing.
class WalkLayoutTest : public StoryTest {
 protected:
  void SetUp() override {
    StoryTest::SetUp();
    engine().scenes().Register("Scene6", 15, content::BuildScene6);
    engine().scenes().Register("Scene9", 18, content::BuildScene9);
    AddClip("фейерверки", 1);
  }
};

TEST_F(WalkLayoutTest, EachWalkHoldsItsFamilyPointsAndOverlay) {
  AddClip("kd-35", 1);
  AddClip("kd-65", 1);
  const std::vector<std::vector<std::string>> names = {
      {"Scene6", "Way_PApa", "Way_Mama", "Way_Tamsi", "Way_Ferlo"}, {"Scene9", "TamsiWalkPoint"}};
  for (const std::vector<std::string>& scene : names) {
    log.Clear();
    engine().scenes().LoadNow(scene[0]);
    Tick();
    for (const std::string& name : scene)
      EXPECT_NE(engine::GameObject::Find(name), nullptr) << name;
    for (const char* name : {"Tamsi", "Ferlo", "Bomsel_mama", "Bomsel_papa", "Main Camera",
                             "ButtonSound", "ButtonMenu", "ButtonExit"}) {
      EXPECT_NE(engine::GameObject::Find(name), nullptr) << scene[0] << ": " << name;
    }
    EXPECT_TRUE(log.Entries(engine::LogLevel::Error).empty()) << scene[0];
    EXPECT_TRUE(log.Entries(engine::LogLevel::Warning).empty()) << scene[0];
  }
}

// The in-game bar's exit and pause wait out of sight above the screen, where no tap meets them,
// until "..." drops its panel down; a second press takes it up again. A tap where the open exit
// stands ends the level only while the panel is down.
TEST_F(WalkLayoutTest, TheBarsExitAndPauseAreOutOfReachUntilItsPanelDrops) {
  AddClip("kd-35", 1);
  engine().scenes().LoadNow("Scene6");
  Tick();
  const auto rect = [](const char* name) {
    return engine::ScreenRectOf(*engine::GameObject::Find(name)->rectTransform());
  };
  const auto press_menu = [this] {
    engine::GameObject::Find("ButtonMenu")->GetComponent<engine::Button>()->onClick.Invoke();
    Tick(5);
  };
  const float top = static_cast<float>(engine::Screen::height());
  for (const char* name : {"ButtonExit", "ButtonPause"})
    EXPECT_GE(rect(name).y, top) << name << " above the screen";

  press_menu();
  for (const char* name : {"ButtonExit", "ButtonPause"}) {
    EXPECT_GE(rect(name).y, 0) << name;
    EXPECT_LE(rect(name).y + rect(name).height, top) << name << " wholly in sight";
  }
  const engine::Vector2 exit_at = engine::CenterOf(rect("ButtonExit"));

  press_menu();
  EXPECT_GE(rect("ButtonExit").y, top) << "up again";
  engine().input().Tap(exit_at);
  Tick(3);
  EXPECT_FALSE(SceneLoader::IsLoadingLevel()) << "a tap where the exit was meets nothing";

  press_menu();
  engine().input().Tap(exit_at);
  Tick(3);
  EXPECT_TRUE(SceneLoader::IsLoadingLevel()) << "the exit, down, leaves the level";
}

TEST_F(WalkLayoutTest, OnAScreenNarrowerThanThreeToTwoTheWalksShowMore) {
  AddClip("kd-35", 1);
  for (const auto& [width, size] :
       {std::pair{1920, 5.0f}, std::pair{1500, 5.0f}, std::pair{1024, 4.6f}}) {
    engine::Screen::SetResolution(width, 1000);
    engine().scenes().LoadNow("Scene6");
    Tick();
    EXPECT_EQ(engine::Camera::main()->orthographicSize, size) << width;
  }
}

TEST_F(WalkLayoutTest, AMissingLineIsOneErrorAndAnEmptyScene) {
  for (const auto& [scene, line] : {std::pair{"Scene6", "kd-35"}, std::pair{"Scene9", "kd-65"}}) {
    log.Clear();
    engine::Scene* built = engine().scenes().LoadNow(scene);
    ASSERT_NE(built, nullptr);
    EXPECT_TRUE(built->roots().empty()) << scene;
    const std::vector<engine::LogEntry> errors = log.Entries(engine::LogLevel::Error);
    ASSERT_EQ(errors.size(), 1u) << scene << ": " << errors.front().message;
    EXPECT_EQ(errors[0].message,
              std::string(scene) + ": not built, the clip " + line + " is missing");
  }
}

}  // namespace
}  // namespace Bomsel::StoryTests
