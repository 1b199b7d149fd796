// The match's shell: the tap picker, the panels' slides, the delayed calls, the language, and the
// score balls that never read past their fifth.
#include <gtest/gtest.h>

#include "engine/input.h"
#include "engine/io/preferences.h"
#include "engine/time/time.h"
#include "tests/volleyball/court_fixture.h"
#include "volleyball/match/scene_valley_controller.h"
#include "volleyball/shell/border.h"
#include "volleyball/shell/feature.h"
#include "volleyball/shell/localization.h"
#include "volleyball/shell/lottery.h"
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

// A delayed call runs in the first frame whose game time reaches the time it was given, whatever
// the frames' lengths, however its end falls between the clock's microseconds, and with the time
// scale changed or stopped while it waits. Each call is checked against the frame that asking
// the time every frame finds.
TEST_F(ShellTest, ADelayedCallRunsInTheFirstFrameWhoseTimeReachesItsEnd) {
  struct Case {
    float delay;
    double frame_seconds;
    double scale_after_two = 1;  // the time scale from the third frame on
  };
  const Case cases[] = {
      {1, 0.1},
      {0.3f, 0.1},
      {0.3f, 1.0 / 60},
      {0.05f, 1.0 / 60},
      {1.0f / 60, 1.0 / 60},
      {2.5f, 0.0333},
      {0.7f, 0.1, 0.5},
      {0.7f, 0.1, 3},
      {0.25f, 0.01, 0.37},
      {0.000001f, 0.1},
      {0.0000015f, 0.000001},
      {3, 0.1, 0},
  };
  for (const Case& c : cases) {
    engine::Clock& clock = engine::Clock::Current();
    clock.set_time_scale(1);
    int calls = 0;
    const double end = engine::Time::time() + static_cast<double>(c.delay);
    Feature::Invoke(c.delay, engine::Callback<void()>::FromLambda([&calls] { ++calls; }));
    bool reached = false;
    for (int frame = 0; frame < 400 && !reached; ++frame) {
      if (frame == 2)
        clock.set_time_scale(c.scale_after_two);
      engine_.Tick(c.frame_seconds);
      reached = engine::Time::time() >= end;
      ASSERT_EQ(calls, reached ? 1 : 0)
          << "delay " << c.delay << ", frames of " << c.frame_seconds << " s, frame " << frame;
    }
    EXPECT_EQ(reached, c.scale_after_two > 0) << "delay " << c.delay;
    clock.set_time_scale(1);
    Tick(40);
    EXPECT_EQ(calls, 1) << "delay " << c.delay << ": called once";
  }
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

// Pinned to a screen edge when made, on the court's camera (ortho size 5 at 16:9): the left edge
// at x -80/9, the bottom at y -5; an object off the screen keeps its distance from its Delta.
TEST_F(ShellTest, ABorderPinsItsObjectToTheEdgeItsSideNames) {
  struct Case {
    Border::BorderSide side;
    engine::Vector3 pinned;
  };
  const float left = -80.0f / 9;
  const Case cases[] = {
      {Border::BorderSide::Left, {left, 2, 3}},
      {Border::BorderSide::Right, {-left, 2, 3}},
      {Border::BorderSide::Center, {left, -5, 3}},
      {Border::BorderSide::Top, {1, 5, 3}},
      {Border::BorderSide::LeftOffScene, {left - 1.5f, 2, 3}},
      {Border::BorderSide::RightOffScene, {1.5f - left, 2, 3}},
  };
  for (const Case& c : cases) {
    engine::World::Current().BeginConstruction();
    engine::GameObject* corner = engine::GameObject::Create("Corner");
    corner->transform().set_position({1, 2, 3});
    engine::GameObject* delta = engine::GameObject::Create("Delta");
    delta->transform().set_position({-0.5f, 7, 0});
    auto* border = corner->AddComponent<Border>();
    border->Side = c.side;
    border->Delta = delta;
    engine::World::Current().EndConstruction();
    const engine::Vector3 at = corner->transform().position();
    EXPECT_NEAR(at.x, c.pinned.x, 1e-4) << static_cast<int>(c.side);
    EXPECT_NEAR(at.y, c.pinned.y, 1e-4) << static_cast<int>(c.side);
    EXPECT_EQ(at.z, 3) << static_cast<int>(c.side);
  }
}

// The lottery's help has no routine to play, and its interface holds nothing to show.
TEST_F(ShellTest, TheLotterysHelpHasNoRoutineToPlay) {
  engine::GameObject* object = engine::GameObject::Create("Lottery");
  auto* help = object->AddComponent<G0Lottery::Help>();
  object->AddComponent<G0Lottery::Interface>();
  EXPECT_FALSE(help->_PlayHelp());
  EXPECT_EQ(object->transform().childCount(), 0);
}

// The family's point by the keyboard's F is a developer's key: only a development build has it.
class FamilyPointKeyTest : public CourtTest, public ::testing::WithParamInterface<bool> {
 protected:
  FamilyPointKeyTest() : CourtTest(Options(GetParam())) {}
  static engine::EngineOptions Options(bool development) {
    engine::EngineOptions options = CourtOptions();
    options.development = development;
    return options;
  }
};

TEST_P(FamilyPointKeyTest, KeyFGivesTheFamilyAPointOnlyInADevelopmentBuild) {
  engine::GameObject::Create("Menu")->AddComponent<SceneValleyController>();
  Tick();
  engine::Input::Current().PressKey(engine::KeyCode::F);
  Tick(2);
  EXPECT_EQ(match_->Score->FirstPlayer(), GetParam() ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(DevelopmentOrPlayer, FamilyPointKeyTest, ::testing::Bool());

}  // namespace
}  // namespace volleyball::tests
