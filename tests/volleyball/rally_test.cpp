// The rally rules: who catches, who misses, what a catcher does under the under-four rules, the
// third pass, the shot targets, the taps that ready a family member, and the points they give.
#include <gtest/gtest.h>

#include <set>

#include "engine/objects/game_object.h"
#include "tests/volleyball/court_fixture.h"
#include "volleyball/shell/eliminate_random.h"

namespace volleyball::tests {
namespace {

class RallyTest : public CourtTest {};

TEST_F(RallyTest, ADolphinThatCatchesPassesOrShootsAndTheThirdPassGoesOver) {
  DolphinsFamilyMember::Probability = 1;
  Player::Count = 2;  // two passes in a row already: a pass now goes over instead
  dolphin1_->IsHoax = true;
  Player::HoaxType = Player::HoaxKind::Noninfinity;
  // Whether this catch shoots (1 in 4) or passes, the pass would be the third: a shot.
  dolphin1_->CatchBall(*ball_, {});
  EXPECT_EQ(Player::Count, 0);
  EXPECT_EQ(Player::HoaxType, Player::HoaxKind::Nan);
  // Every dolphin shot carries the dotted preview and goes to a family member.
  EXPECT_TRUE(log_.Contains("球的Pos111 ="));
  EXPECT_TRUE(Player::_lastTargetTamsis);
  EXPECT_FALSE(Player::_lastTargetTamsis->IsHoax);
}

TEST_F(RallyTest, AnUntappedFamilyMemberMissesAndTheDolphinsScore) {
  Player::_lastTargetTamsis = ferlo_;  // so the shot goes to Tamsi
  dolphin1_->BallToEnemy(*ball_);
  EXPECT_EQ(Player::_lastTargetTamsis.get(), tamsi_);
  VolleyballController::_whoSubmit = dolphin1_;
  Tick(26);  // arrived (2.52 s): no tap, so it falls
  EXPECT_EQ(tamsi_->_animator->currentStateName(), "Fall");
  EXPECT_EQ(match_->Score->SecondPlayer(), 0);
  Tick(13);  // the bounces end: the dolphins' point
  EXPECT_EQ(match_->Score->SecondPlayer(), 1);
  EXPECT_EQ(match_->Score->FirstPlayer(), 0);
}

TEST_F(RallyTest, ATapDuringTheFlightMakesTheCatchAndTheBallGoesStraightBack) {
  Player::_lastTargetTamsis = ferlo_;
  dolphin1_->BallToEnemy(*ball_);
  Tick(3);
  // A tap on another member does not save the ball; the target's own tap does.
  ferlo_->Select();
  EXPECT_FALSE(tamsi_->RedyGo());
  tamsi_->Select();
  EXPECT_TRUE(tamsi_->RedyGo());
  EXPECT_EQ(tamsi_->State, Player::PlayerState::Active);
  EXPECT_EQ(ferlo_->State, Player::PlayerState::NonActive);
  Tick(40);
  // Caught: shot at once to a dolphin other than the last one (none yet), with the catch chance
  // of the family's shot.
  EXPECT_TRUE(log_.Contains("CatchBallTrue  True"));
  EXPECT_FLOAT_EQ(DolphinsFamilyMember::Probability, 0.85f);
  EXPECT_TRUE(Player::_lastTargetDelph);
  EXPECT_EQ(VolleyballController::_whoSubmit.get(), tamsi_);
  EXPECT_EQ(match_->Score->SecondPlayer(), 0);
}

TEST_F(RallyTest, ATapBeforeTheShotIsClearedByIt) {
  tamsi_->Select();
  ferlo_->Select();
  EXPECT_TRUE(tamsi_->RedyGo());
  dolphin1_->BallToEnemy(*ball_);
  EXPECT_FALSE(tamsi_->RedyGo());
  EXPECT_FALSE(ferlo_->RedyGo());
}

TEST_F(RallyTest, ADolphinsMissScoresForTheFamilyAndTheLastCatcherCheers) {
  DolphinsFamilyMember::Probability = 0;
  VolleyballController::_whoSubmit = tamsi_;
  dolphin2_->CatchBall(*ball_, {});
  EXPECT_EQ(tamsi_->_animator->currentStateName(), "joy");
  EXPECT_EQ(Player::HoaxType, Player::HoaxKind::Nan);
  Tick(13);  // the three bounces take 1.2 s
  EXPECT_EQ(match_->Score->FirstPlayer(), 1);
  EXPECT_EQ(match_->Score->SecondPlayer(), 0);
}

TEST_F(RallyTest, AFamilyMissMakesTheLastDolphinJump) {
  VolleyballController::_whoSubmit = dolphin1_;
  tamsi_->CatchBall(*ball_, {});
  EXPECT_EQ(dolphin1_->transform()
                .children()
                .front()
                ->gameObject()
                .GetComponent<engine::Animator>()
                ->currentStateName(),
            "прыжок");
}

TEST_F(RallyTest, ShotTargetsNeverRepeatTheSidesLastTargetAndASideOfOneIsBounded) {
  std::vector<int> sample = {1, 2, 3};
  for (int i = 0; i < 200; ++i)
    EXPECT_NE((C_ElimnateRandom<int>::f_EliminatingRandom(2, sample)), 2);
  std::set<int> seen;
  for (int i = 0; i < 200; ++i)
    seen.insert(C_ElimnateRandom<int>::f_EliminatingRandom(0, sample));
  EXPECT_EQ(seen.size(), 3u);
  EXPECT_EQ((C_ElimnateRandom<int>::f_EliminatingRandom(7, {7})), 7);
  EXPECT_EQ((C_ElimnateRandom<int>::f_EliminatingRandom(7, {})), 0);
  for (int i = 0; i < 20; ++i) {
    Player* before = Player::_lastTargetDelph.get();
    tamsi_->BallToEnemy(*ball_);
    EXPECT_NE(Player::_lastTargetDelph.get(), before);
  }
}

TEST_F(RallyTest, ThePointsGoToFiveAndTheMatchEnds) {
  for (int i = 0; i < 4; ++i) {
    match_->InitBall(dolphin1_);
    match_->InitBall(tamsi_);
  }
  EXPECT_EQ(match_->Score->ToString(), "4 : 4");
  EXPECT_FALSE(match_->Score->IsWin());
  EXPECT_TRUE(ball_->gameObject().activeSelf());
  // Every serve goes to a dolphin, from (0, 0, 1) after the first.
  EXPECT_FALSE(VolleyballController::isFirstStart);
  match_->InitBall(tamsi_);
  EXPECT_EQ(match_->Score->ToString(), "4 : 5");
  EXPECT_TRUE(match_->Score->IsWin());
  EXPECT_FALSE(ball_->gameObject().activeSelf());
  EXPECT_FALSE(ball_->_shadow->enabled());
}

TEST_F(RallyTest, TheFirstServeStartsHighAndLaterOnesAtTheNet) {
  match_->InitBall(nullptr);
  EXPECT_EQ(match_->Score->ToString(), "0 : 0");
  EXPECT_TRUE(engine::Approximately(ball_->transform().localPosition, {0, 7, 1}));
  EXPECT_FLOAT_EQ(DolphinsFamilyMember::Probability, 0.995f);
  EXPECT_TRUE(ball_->sequence().IsActive());
  EXPECT_FALSE(VolleyballController::isFirstStart);
  match_->InitBall(tamsi_);
  EXPECT_TRUE(engine::Approximately(ball_->Position(), {0, 0, 1}));
  EXPECT_TRUE(engine::Approximately(ball_->_shadow->transform().position(), {0, -1, 0}));
}

}  // namespace
}  // namespace volleyball::tests
