// The diving board's turns as the layout plays them: the first turn's tutorial, the rise to
// 149, swipes from the take-off to the dive point, the fall by the engine's gravity that ends 5
// units below the take-off, the swim, and the podium's order and winner. The board's points mark
// where a jumper's middle goes (PlayerController::BodyMiddle).
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "engine/objects/text_mesh.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/ui/graphic.h"
#include "story/sound/sound_effects_controller.h"
#include "story/toolkit/helpers.h"
#include "story/toolkit/plane.h"
#include "tests/scenes/scene10/scene10_fixture.h"

namespace Bomsel::Scene10Tests {
namespace {

class JumpTest : public Scene10Test {
 protected:
  // Plays every turn up to the girl's, the last, landed after her fall, and gives the family
  // these points, so the podium comes next.
  void PlayToTheLastFallWithPoints(float papa, float mama, float boy, float girl) {
    PressPlay();
    TickUntil([&] {
      return level_->currentCharacter.get() == level_->family.tamsi.get() &&
             In(Scene10_GameType::afterFall);
    });
    level_->family.papa->points = papa;
    level_->family.mama->points = mama;
    level_->family.ferlo->points = boy;
    level_->family.tamsi->points = girl;
  }
};

TEST_F(JumpTest, TheFirstJumperWaitsAtTheTutorialUntilPlayCanBeAndIsPressed) {
  AddClip("kd-114", 2);
  AddClip("kd-115", 2);
  engine::Button& play = *level_->ButtonPauseTutorial;
  TickUntil([&] { return play.gameObject().activeSelf(); });
  PlayerController& mama = *level_->family.mama;
  EXPECT_EQ(level_->currentCharacter.get(), &mama);
  EXPECT_FALSE(mama.WalkCheck());
  EXPECT_LT(PlaneDistance(mama.BodyMiddle(), level_->trTutorialPoint->position()), 1);
  EXPECT_FALSE(play.interactable);
  Tick(19);  // the finger's line
  EXPECT_FALSE(play.interactable);
  Tick(3);
  EXPECT_TRUE(play.interactable);
  EXPECT_EQ(play.gameObject().GetComponent<engine::Image>()->sprite, level_->spritePlayButton);
  Tick(40);
  EXPECT_FALSE(mama.WalkCheck());  // the tutorial waits for the press however long
  play.onClick.Invoke();
  EXPECT_FALSE(level_->isTutorialNeed);
  EXPECT_TRUE(mama.WalkCheck());
  EXPECT_FALSE(play.gameObject().activeSelf());
  EXPECT_FALSE(Helpers::Find("Finger")->activeSelf());
}

TEST_F(JumpTest, ARiseToTheTopThenAFallByGravityThatEndsFiveUnitsBelowTheTakeOff) {
  PressPlay();
  TickUntil([&] { return In(Scene10_GameType::up); });
  PlayerController& jumper = *level_->currentCharacter;
  const float h0 = jumper.BodyMiddle().y;
  EXPECT_TRUE(level_->bIsSwipeEnabled);
  EXPECT_EQ(jumper.animPlayer->GetInteger("flyState"), 1);
  TickUntil([&] { return In(Scene10_GameType::down); });
  EXPECT_GE(jumper.BodyMiddle().y, 149);
  EXPECT_EQ(jumper.animPlayer->GetInteger("flyState"), 2);
  auto* holder = jumper.transform().parent()->gameObject().GetComponent<engine::Rigidbody2D>();
  ASSERT_NE(holder, nullptr);
  EXPECT_FALSE(holder->isKinematic());
  // Swipes end at the dive point.
  TickUntil([&] { return jumper.BodyMiddle().y <= level_->trPointDive->position().y; });
  Tick();
  EXPECT_FALSE(level_->bIsSwipeEnabled);
  EXPECT_EQ(jumper.animPlayer->GetInteger("Kulbits"), -2);
  TickUntil([&] { return jumper.BodyMiddle().y <= h0 - 5; });
  Tick(5);
  // The water holds the holder: it floats where it fell in.
  const float floating = jumper.transform().position().y;
  Tick(10);
  EXPECT_FLOAT_EQ(jumper.transform().position().y, floating);
  TickUntil([&] { return In(Scene10_GameType::afterFall); });
  TickUntil([&] { return In(Scene10_GameType::none); });
  const engine::GameObject* spot = Helpers::Find("AfterFall_mama");
  EXPECT_LE(PlaneDistance(holder->transform().position(), spot->transform().position()), 0.15f);
  EXPECT_FALSE(holder->isKinematic());
  EXPECT_EQ(level_->TextPoints->text, "");
}

TEST_F(JumpTest, ThePodiumRanksByPointsAndTheGirlWinsATieWithHerOthersInEngineOrder) {
  const struct {
    float papa, mama, boy, girl;
    const char* winner_line;
    const char* first;
  } cases[] = {
      {30, 30, 10, 5, "kd-74", "Bomsel_papa"},  // papa was made first
      {30, 10, 10, 30, "kd-77", "Bomsel_papa"},
      {0, 0, 19.9f, 0, "kd-76", "Ferlo"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.winner_line);
    TearDown();
    SetUp();
    log.Clear();
    for (const char* line : {"kd-72", "kd-74", "kd-76", "kd-77"})
      AddClip(line, 1);
    PlayToTheLastFallWithPoints(c.papa, c.mama, c.boy, c.girl);
    TickUntil([&] { return Helpers::Find("PedistalBase")->activeSelf(); });
    const engine::Vector3 top = Helpers::Find("PedistalPos_1")->transform().position();
    EXPECT_LT(PlaneDistance(Helpers::Find<PlayerController>(c.first)->BodyMiddle(), top), 1e-5f);
    EXPECT_EQ(Helpers::Find("TextPoints_1")->GetComponent<engine::TextMesh>()->text,
              std::to_string(static_cast<int>(std::max({c.papa, c.mama, c.boy, c.girl}))));
    EXPECT_EQ(level_->Winner()->name() == "Tamsi", std::string(c.winner_line) == "kd-77");
    std::set<std::string> heard;
    TickUntil(
        [&] {
          const SoundTrack* line = SoundEffectsController::soundTrackNOW.get();
          if (line && !line->isDestroyed())
            heard.insert(line->clip()->name());
          return log.Contains("--- END ---");
        },
        200);
    EXPECT_TRUE(heard.count(c.winner_line));
  }
}

// Every step of the podium against a stable sort of the family by points: ties at each place
// keep the engine's order, and each member stands on and is scored by its own step.
TEST_F(JumpTest, EveryStepOfThePodiumTakesTheNextBestWithTiesInEngineOrder) {
  const struct {
    float papa, mama, boy, girl;
  } cases[] = {
      {10, 20, 20, 5}, {7, 7, 7, 7}, {1, 2, 3, 4}, {4, 3, 3, 9}, {0, 12, 0, 12},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.papa << " " << c.mama << " " << c.boy << " " << c.girl);
    TearDown();
    SetUp();
    log.Clear();
    PlayToTheLastFallWithPoints(c.papa, c.mama, c.boy, c.girl);
    std::vector<PlayerController*> expected = engine::FindObjectsOfType<PlayerController>();
    std::stable_sort(expected.begin(), expected.end(),
                     [](const auto* a, const auto* b) { return a->points > b->points; });
    ASSERT_EQ(expected.size(), 4u);
    TickUntil([&] { return Helpers::Find("PedistalBase")->activeSelf(); });
    for (size_t i = 0; i < expected.size(); ++i) {
      const std::string step = std::to_string(i + 1);
      SCOPED_TRACE("step " + step + ": " + expected[i]->name());
      const engine::Vector3 top = Helpers::Find("PedistalPos_" + step)->transform().position();
      EXPECT_LT(PlaneDistance(expected[i]->BodyMiddle(), top), 1e-5f);
      EXPECT_EQ(Helpers::Find<engine::TextMesh>("TextPoints_" + step)->text,
                std::to_string(static_cast<int>(expected[i]->points)));
    }
  }
}

}  // namespace
}  // namespace Bomsel::Scene10Tests
