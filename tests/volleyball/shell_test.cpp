// The match's shell: the tap picker, the panels' slides, the delayed calls, the language, and the
// score balls that never read past their fifth.
#include <gtest/gtest.h>

#include "engine/input.h"
#include "engine/io/preferences.h"
#include "tests/volleyball/court_fixture.h"
#include "volleyball/shell/feature.h"
#include "volleyball/shell/localization.h"
#include "volleyball/ui/volley_ball_score_controller.h"

namespace volleyball::tests {
namespace {

class ShellTest : public CourtTest {
 protected:
  engine::Vector2 ScreenOf(const Player& p) const {
    const engine::Vector3 s = engine::Camera::main()->WorldToScreenPoint(p.transform().position());
    return {s.x, s.y};
  }
};

TEST_F(ShellTest, APressOnAPlayerSelectsItOnReleaseWherecerThePointerIs) {
  engine::Input& input = engine::Input::Current();
  input.PointerDown(engine::Input::kMousePointer, ScreenOf(*tamsi_));
  Tick();
  EXPECT_EQ(tamsi_->State, Player::PlayerState::NonActive);
  input.PointerMove(engine::Input::kMousePointer, {5, 5});
  input.PointerUp(engine::Input::kMousePointer, {5, 5});
  Tick();
  EXPECT_EQ(tamsi_->State, Player::PlayerState::Active);
  EXPECT_TRUE(tamsi_->RedyGo());
  // A release with no press on a player before it selects nothing.
  input.PointerDown(engine::Input::kMousePointer, {5, 5});
  Tick();
  input.PointerUp(engine::Input::kMousePointer, ScreenOf(*ferlo_));
  Tick();
  EXPECT_EQ(ferlo_->State, Player::PlayerState::NonActive);
}

TEST_F(ShellTest, TwoQuickPressesOnOnePlayerSelectItTwice) {
  engine::Input& input = engine::Input::Current();
  input.Tap(ScreenOf(*ferlo_));
  Tick(2);
  EXPECT_EQ(ferlo_->State, Player::PlayerState::Active);
  tamsi_->Select();  // takes the Active pose from Ferlo
  EXPECT_EQ(ferlo_->State, Player::PlayerState::NonActive);
  input.Tap(ScreenOf(*ferlo_));
  Tick(2);
  EXPECT_EQ(ferlo_->State, Player::PlayerState::Active);
}

TEST_F(ShellTest, APanelHidesOnlyOnceInAndTurnsBackWhenShownWhileLeaving) {
  PausePanel* panel = refs_->pausePanel.get();
  MenuController::IsGame = true;
  panel->ShowPanel();
  EXPECT_FLOAT_EQ(panel->StartPos.y, 12);
  panel->HidePanel();  // still sliding in: dropped
  Tick(30);
  EXPECT_TRUE(engine::Approximately(panel->transform().position(), {0, 0, 0}));
  EXPECT_TRUE(panel->CanHide);
  panel->HidePanel();
  Tick(3);
  panel->ShowPanel();
  Tick(30);
  EXPECT_TRUE(panel->gameObject().activeSelf());
  EXPECT_TRUE(engine::Approximately(panel->transform().position(), {0, 0, 0}));
  panel->HidePanel();
  Tick(40);
  EXPECT_FALSE(panel->gameObject().activeSelf());
  EXPECT_TRUE(engine::Approximately(panel->transform().position(), {0, 12, 0}));
}

TEST_F(ShellTest, DelayedCallsRunAtOnceOrOnTheirFrame) {
  int calls = 0;
  Feature::Invoke(0, engine::Callback<void()>::FromLambda([&calls] { ++calls; }));
  EXPECT_EQ(calls, 1);
  Feature::Invoke(1, engine::Callback<void()>::FromLambda([&calls] { ++calls; }));
  Tick(9);
  EXPECT_EQ(calls, 1);
  Tick();
  EXPECT_EQ(calls, 2);
}

TEST_F(ShellTest, TheLanguageIsStoredOrTakenFromTheDeviceOnce) {
  engine::Preferences::Current().SetString(Localization::Key, "RUS");
  EXPECT_EQ(Localization::local(), Localization::Local::RUS);
  Localization::set_local(Localization::Local::FRA);
  EXPECT_EQ(engine::Preferences::Current().GetString(Localization::Key), "FRA");
  EXPECT_EQ(Localization::local(), Localization::Local::FRA);
}

TEST_F(ShellTest, ScoreBallsLightPerPointAndStopAtTheFifth) {
  engine::World::Current().BeginConstruction();
  for (const char* side : {"BallBomsel (", "BallDolphin ("}) {
    for (int n = 1; n <= 5; ++n) {
      engine::GameObject::Create(side + std::to_string(n) + ")")->AddComponent<engine::Image>();
    }
  }
  auto* balls = engine::GameObject::Create("Balls")->AddComponent<VolleyBallScoreController>();
  engine::World::Current().EndConstruction();
  Tick();
  EXPECT_FLOAT_EQ(balls->list_BomselBalls[0]->color.a, 0.4f);
  match_->Score->set_SecondPlayer(2);
  EXPECT_FLOAT_EQ(balls->list_DolphinBalls[1]->color.a, 1);
  EXPECT_FLOAT_EQ(balls->list_DolphinBalls[2]->color.a, 0.4f);
  match_->Score->set_FirstPlayer(7);  // more points than balls
  for (const auto& ball : balls->list_BomselBalls)
    EXPECT_FLOAT_EQ(ball->color.a, 1);
}

}  // namespace
}  // namespace volleyball::tests
