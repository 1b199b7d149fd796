// The dress-up level as the game builds it (content/scene7_layout.cpp), at 10 frames a second:
// the girl's turn with a wrong tap and her two wished pieces, and the view on narrow screens.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/scene7_layout.h"
#include "engine/camera.h"
#include "engine/device.h"
#include "engine/objects/game_object.h"
#include "scenes/scene07/scene7.h"
#include "scenes/scene07/scroll_base.h"
#include "story/camera/camera_controller.h"
#include "story/dressup/entity_controller.h"
#include "story/dressup/entity_player.h"
#include "tests/story/dressup_fixture.h"
#include "tests/support/painted_frame.h"

namespace Bomsel::StoryTests {
namespace {

const std::vector<std::string> kHints = {"kd-38", "kd-39", "kd-40", "kd-48",
                                         "kd-49", "kd-50", "kd-51"};

class DressUpLevelTest : public DressUpTest {
 protected:
  void SetUp() override {
    DressUpTest::SetUp();
    engine().scenes().Register("Scene7", 16, content::BuildScene7);
    engine().scenes().Register("MainMenu", 3, nullptr);
    for (int line = 35; line <= 54; ++line)
      AddClip("kd-" + std::to_string(line), 1);
    for (const char* effect : {"Zvyk zaleta", "вешалки", "фейерверки", "звук фотоаппарата"})
      AddClip(effect, 0.5);
  }
  void Open(int width = 1920, int height = 1080) {
    engine::Screen::SetResolution(width, height);
    engine().scenes().LoadNow("Scene7");
    Tick();
  }
  // Ticks until the turn's tap game runs; false after 30 s.
  bool UntilTheGame() {
    for (int i = 0; i < 300; ++i) {
      if (Scene7::instance && Scene7::instance->game)
        return true;
      Tick();
    }
    return false;
  }
  static void TapOn(const engine::GameObject& object) {
    const engine::Vector3 at =
        engine::Camera::main()->WorldToScreenPoint(object.transform().position());
    engine::Input::Current().Tap({at.x, at.y});
  }
  static bool Saying(const std::vector<std::string>& lines) {
    for (const std::string& line : lines) {
      if (engine::GameObject::Find("[~SOUND]" + line))
        return true;
    }
    return false;
  }
  static EntityPlayer* Wearer(const char* name) {
    return engine::GameObject::Find(name)->GetComponent<EntityPlayer>();
  }
};

TEST_F(DressUpLevelTest, TheGirlsWishesDressHerAndAnyOtherPieceOnlyDrawsAHint) {
  Open();
  ASSERT_NE(Scene7::instance.get(), nullptr);
  ASSERT_TRUE(UntilTheGame());
  EXPECT_EQ(Scene7::instance->currentActivePlayer.get(), Scene7::instance->family.tamsi.get());
  EXPECT_TRUE(Scene7::instance->busy);
  EntityPlayer* girl = Wearer("Tamsi");
  ASSERT_EQ(girl->list_MyWantedEntities.size(), 2u);
  Entity* body = girl->list_MyWantedEntities[0].get();
  Entity* head = girl->list_MyWantedEntities[1].get();
  EXPECT_TRUE(log.Contains(body->gameObject().name()));
  // A piece that mama wishes for is not the girl's.
  Entity* mamas = Wearer("Bomsel_mama")->list_MyWantedEntities[0].get();
  engine::Transform* slot = mamas->transform().parent();
  TapOn(mamas->gameObject());
  Tick(2);
  EXPECT_TRUE(Saying(kHints));
  EXPECT_EQ(mamas->transform().parent(), slot) << "a wrong piece stays in its slot";
  EXPECT_EQ(Scene7::instance->partsLeft, 2);

  TapOn(body->gameObject());
  Tick(2);
  EXPECT_EQ(Scene7::instance->partsLeft, 1);
  EXPECT_NE(engine::GameObject::Find("[~SOUND]Zvyk zaleta"), nullptr);
  TapOn(head->gameObject());
  Tick();
  EXPECT_EQ(Scene7::instance->partsLeft, 0);
  EXPECT_TRUE(Scene7::instance->game);
  Tick();
  EXPECT_FALSE(Scene7::instance->game) << "the frame after the second piece";
  Tick(30);
  EXPECT_EQ(prefs().GetString("tAmsiBody"), body->gameObject().name());
  EXPECT_EQ(prefs().GetString("tAmsiHead"), head->gameObject().name());
}

// The cloud's copy of the wearer, in the pieces she wishes for, is drawn over the cloud at full
// colour: the cloud does not wash it out.
TEST_F(DressUpLevelTest, TheCloudShowsTheWishedPiecesOverItself) {
  Open();
  ASSERT_TRUE(UntilTheGame());
  Tick(10);
  engine::GameObject* copy = EntityController::instance->currentCloudEntity.get();
  ASSERT_NE(copy, nullptr);
  ASSERT_TRUE(copy->activeInHierarchy());
  const engine::testing::PaintedFrame frame;
  int pieces = 0;
  for (const auto& wished : Wearer("Tamsi")->list_MyWantedEntities) {
    for (engine::SpriteRenderer* sprite : copy->GetComponentsInChildren<engine::SpriteRenderer>()) {
      if (sprite->gameObject().name() != wished->gameObject().name())
        continue;
      ++pieces;
      // Its box shows its colour but where its name is written or a part of the copy lies over
      // it; under the cloud it would show none.
      EXPECT_GT(frame.ShareOf(frame.OnScreen(*sprite), engine::ToColor32(sprite->color)), 0.3f)
          << sprite->gameObject().name();
    }
  }
  EXPECT_EQ(pieces, 2);
}

// The level's own clothes helper waits out the tap game a second at a time and no more; run
// again it starts anew, and the base's helper goes on beside it.
TEST_F(DressUpLevelTest, TheClothesHelperWaitsOutTheTapGameAndRestartsAnew) {
  Open();
  ASSERT_TRUE(UntilTheGame());
  Scene7* level = Scene7::instance.get();
  level->RunHelperClothes(level->family.tamsi.get());
  const engine::RoutineHandle first = level->ieHelper;
  EXPECT_TRUE(first.running());
  level->RunHelperClothes(nullptr);
  EXPECT_EQ(first.status(), engine::RoutineStatus::Stopped);
  EXPECT_TRUE(level->ieHelper.running());
  EXPECT_TRUE(static_cast<DragGame*>(level)->ieHelper.running()) << "the base's own";
  level->game = false;
  Tick(10);
  EXPECT_EQ(level->ieHelper.status(), engine::RoutineStatus::Finished);
  level->game = true;
  level->RunHelperClothes(nullptr);
  level->StopHelperClothes(nullptr);
  EXPECT_EQ(level->ieHelper.status(), engine::RoutineStatus::Stopped);
}

TEST_F(DressUpLevelTest, TheGirlSpeaksTheTurnsLineAlsoInTheBoysTurn) {
  Open();
  ASSERT_TRUE(UntilTheGame());
  for (const auto& piece : Wearer("Tamsi")->list_MyWantedEntities) {
    TapOn(piece->gameObject());
    Tick(2);
  }
  bool boys_line = false;
  for (int i = 0; i < 200 && !boys_line; ++i) {
    Tick();
    boys_line =
        Scene7::instance->currentActivePlayer.get() == Scene7::instance->family.ferlo.get() &&
        engine::GameObject::Find("[~SOUND]kd-37");
  }
  EXPECT_TRUE(boys_line);
  EXPECT_FALSE(Scene7::instance->family.ferlo->animPlayer->GetBool("IdleTalking"))
      << "the boy does not speak";
}

struct ViewCase {
  int width, height;
  float size;
};

class DressUpViewTest : public DressUpLevelTest, public ::testing::WithParamInterface<ViewCase> {};

TEST_P(DressUpViewTest, NarrowScreensShowMoreOfTheRoom) {
  Open(GetParam().width, GetParam().height);
  Tick();
  EXPECT_EQ(CameraController::instance->targetScale, GetParam().size);
}

INSTANTIATE_TEST_SUITE_P(Screens, DressUpViewTest,
                         ::testing::Values(ViewCase{1920, 1080, 5}, ViewCase{1500, 1000, 5},
                                           ViewCase{1024, 768, 6.5f}));

}  // namespace
}  // namespace Bomsel::StoryTests
