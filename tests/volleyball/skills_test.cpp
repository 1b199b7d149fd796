// Skills: the computer's timer that gives the dolphins Power and Hide, a skill button's cooldown
// and switch, and its reset when the side shoots.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/time/time.h"
#include "engine/ui/graphic.h"
#include "engine/ui/selectable.h"
#include "tests/volleyball/court_fixture.h"

namespace volleyball::tests {
namespace {

class SkillsTest : public CourtTest {
 protected:
  static bool Holds(const Player& p, Ball::Efects e) {
    return std::find(p.Efects.begin(), p.Efects.end(), e) != p.Efects.end();
  }

  UiSkillButton* MakeButton(float cooldown) {
    engine::World::Current().BeginConstruction();
    engine::GameObject* object = engine::GameObject::Create("SkillPower");
    auto* skill = object->AddComponent<UiSkillButton>();
    skill->SkillImage = object->AddComponent<engine::Image>();
    skill->SkillButton = object->AddComponent<engine::Button>();
    skill->Efect = Ball::Efects::Power;
    skill->Player = 1;
    skill->_time = cooldown;
    engine::World::Current().EndConstruction();
    return skill;
  }
};

TEST_F(SkillsTest, TheComputersTimerAddsPowerAndHideAtItsDrawnTimes) {
  // Drawn at creation: Power 5 to 10 s on, Hide 10 to 20 s on (game time).
  const double power = dolphin1_->nextPower();
  const double hide = dolphin1_->nextHide();
  EXPECT_GE(power, 5);
  EXPECT_LT(power, 10);
  EXPECT_GE(hide, 10);
  EXPECT_LT(hide, 20);
  const double earliest = std::min(dolphin1_->nextPower(), dolphin2_->nextPower());
  while (engine::Time::time() + 0.1 < earliest - 1e-9)
    Tick();
  EXPECT_FALSE(Holds(*dolphin1_, Ball::Efects::Power));
  Tick(2);
  // Either dolphin's timer gives Power to the whole side, and adds no readiness to computers.
  EXPECT_TRUE(Holds(*dolphin1_, Ball::Efects::Power));
  EXPECT_TRUE(Holds(*dolphin2_, Ball::Efects::Power));
  EXPECT_FALSE(dolphin1_->RedyGo());
  EXPECT_FALSE(Holds(*tamsi_, Ball::Efects::Power));
  Tick(200);
  EXPECT_TRUE(Holds(*dolphin1_, Ball::Efects::Hide));
  EXPECT_EQ(std::count(dolphin1_->Efects.begin(), dolphin1_->Efects.end(), Ball::Efects::Power), 1);
  EXPECT_GT(dolphin1_->nextPower(), engine::Time::time());
  EXPECT_LE(dolphin1_->nextPower(), engine::Time::time() + 10);
  // The side's shot clears them.
  dolphin1_->BallToEnemy(*ball_);
  EXPECT_TRUE(dolphin1_->Efects.empty());
  EXPECT_TRUE(dolphin2_->Efects.empty());
}

TEST_F(SkillsTest, AButtonCoolsDownThenSwitchesItsSkillForTheSide) {
  UiSkillButton* skill = MakeButton(2);
  Tick();
  EXPECT_FALSE(skill->SkillButton->interactable);
  skill->Enable();  // too early: nothing
  EXPECT_FALSE(skill->_isActive);
  Tick(9);
  EXPECT_NEAR(skill->SkillImage->fillAmount, 0.45f, 1e-4f);
  Tick(11);
  EXPECT_FLOAT_EQ(skill->SkillImage->fillAmount, 1);
  EXPECT_TRUE(skill->SkillButton->interactable);
  skill->Enable();
  EXPECT_TRUE(skill->_isActive);
  EXPECT_TRUE(Holds(*tamsi_, Ball::Efects::Power));
  EXPECT_TRUE(Holds(*ferlo_, Ball::Efects::Power));
  EXPECT_TRUE(tamsi_->RedyGo());  // Power readies the child's members
  skill->Enable();
  EXPECT_FALSE(Holds(*tamsi_, Ball::Efects::Power));
  EXPECT_FALSE(ferlo_->RedyGo());
  // On again, then the family shoots: the skill ends and the button cools down again.
  skill->Enable();
  tamsi_->BallToEnemy(*ball_);
  EXPECT_FALSE(skill->_isActive);
  EXPECT_FALSE(skill->SkillButton->interactable);
  EXPECT_FLOAT_EQ(skill->SkillImage->fillAmount, 0);
  EXPECT_TRUE(tamsi_->Efects.empty());
  UiSkillButton::ResetSkill(2, Ball::Efects::Hide);  // no such button: nothing
}

}  // namespace
}  // namespace volleyball::tests
