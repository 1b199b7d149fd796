// A member of the dolphin side, played by the computer in the one-player match: it catches with
// the side's chance (Probability), passes or shoots by the rally's rules, and each computer
// dolphin runs a skill timer that adds Power every 5 to 10 s and Hide every 10 to 20 s of game
// time.
#pragma once

#include <vector>

#include "engine/objects/game_static.h"
#include "engine/time/routine.h"
#include "volleyball/match/player.h"

namespace volleyball {

class DolphinsFamilyMember : public SideMember<DolphinsFamilyMember> {
 public:
  // The side's catch chance: set by every serve, pass and family catch.
  static inline engine::GameStatic<float> Probability = 0.95f;

  bool IsFamily() const override { return false; }
  void Hoax(Ball& ball) override;
  void ComputerLogica() override;
  void Select() override;
  void UnSelect() override;
  void BallSelect() override;
  void CatchBall(Ball& ball, const std::vector<Ball::Efects>& efcts) override;
  void BallFall(Ball& ball) override;
  void ResetSkills() override;

  // The game times at which the skill timer adds its next Power and Hide.
  double nextPower() const { return _nextPower; }
  double nextHide() const { return _nextHide; }

 protected:
  void Awake() override;

 private:
  engine::Routine SkillTimer();

  double _nextPower = 0;
  double _nextHide = 0;
};

}  // namespace volleyball
