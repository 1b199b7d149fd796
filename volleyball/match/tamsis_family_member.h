// A member of the family side, played by the child: a tap readies it to catch the ball now
// flying to it (and lights its glow); a ready member that catches sends the ball straight back.
#pragma once

#include <vector>

#include "volleyball/match/player.h"

namespace volleyball {

class TamsisFamilyMember : public SideMember<TamsisFamilyMember> {
 public:
  bool IsFamily() const override { return true; }
  void Hoax(Ball& ball) override;
  void Select() override;
  void UnSelect() override;
  void BallSelect() override;
  void CatchBall(Ball& ball, const std::vector<Ball::Efects>& efcts) override;
  void BallFall(Ball& ball) override;
  void ResetSkills() override;
};

}  // namespace volleyball
