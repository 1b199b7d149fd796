// A member of either side of the court and the rules of a rally.
//
// A member the ball flies to catches it when it was going to (IsHoax), else lets it fall, which
// scores for the other side (OnBallFall, the member as sender). A catcher then shoots or passes:
// under the under-four rules a ready catcher shoots; otherwise, unless the rally runs in the
// Infinity mode, it shoots with chance 1 in 4; in the Infinity mode it shoots when ready. A shot
// goes to a random member of the other side other than that side's last target; the third pass
// in a row goes over instead. The rally's counters (Count, HoaxType, the last targets) live on
// across points.
//
//   Player::OnBallFall += engine::Callback<void(Player*)>(this, &VolleyballController::InitBall);
#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/event.h"
#include "engine/objects/component.h"
#include "engine/objects/game_static.h"
#include "engine/objects/object.h"
#include "engine/objects/transform.h"
#include "volleyball/match/ball.h"
#include "volleyball/shell/interfaces.h"

namespace volleyball {

class DolphinsFamilyMember;
class TamsisFamilyMember;

class Player : public engine::Component, public ISelectable {
 public:
  enum class LogicKind { Player, Computer };
  enum class PlayerState { Active, NonActive };
  enum class HoaxKind { Infinity, Noninfinity, Nan };
  enum class AnimationState { Idle, Active, Catch, Fall };

  // Raised when a fall ends; the sender let the ball fall.
  static inline engine::GameStatic<engine::Event<void(Player*)>> OnBallFall;
  // Passes in a row within the side that holds the ball.
  static inline engine::GameStatic<int> Count = 0;
  static inline engine::GameStatic<engine::Handle<DolphinsFamilyMember>> _lastTargetDelph;
  static inline engine::GameStatic<engine::Handle<TamsisFamilyMember>> _lastTargetTamsis;
  // The rally mode.
  static inline engine::GameStatic<HoaxKind> HoaxType = HoaxKind::Nan;
  // Every member, in order of creation.
  static inline engine::GameStatic<std::vector<engine::Handle<Player>>> Players;

  LogicKind Logic = LogicKind::Player;
  PlayerState State = PlayerState::NonActive;
  // Catches (or has caught) the ball now coming to it.
  bool IsHoax = false;
  engine::Handle<engine::Transform> TargetPos;
  engine::Handle<engine::Transform> FallPos;
  // The selection glow of a family member, the waves of a dolphin.
  engine::Handle<engine::Animator> _effect;
  std::vector<Ball::Efects> Efects;

  // Ready to catch; a computer-played member's readiness never changes.
  bool RedyGo() const { return _redyGo; }
  void set_RedyGo(bool ready);

  virtual bool IsFamily() const = 0;
  virtual void Hoax(Ball& ball) = 0;
  virtual void ComputerLogica() {}
  virtual void PlayCatchAnim() = 0;
  virtual void BallSelect() = 0;
  virtual void CatchBall(Ball& ball, const std::vector<Ball::Efects>& efcts);
  virtual void BallFall(Ball& ball);
  virtual void ResetSkills();

  void BallToEnemy(Ball& ball);
  void AddSkills(std::span<const Ball::Efects> efcts);
  void RemoveSkills(std::span<const Ball::Efects> efcts);

 protected:
  void Awake() override;
  void OnDestroy() override;

  bool _redyGo = false;
};

// What the two sides share: their member list, whether they hold the ball, their animators.
template <class Side>
class SideMember : public Player {
 public:
  static inline engine::GameStatic<std::vector<engine::Handle<Side>>> _familyMembers;
  static inline engine::GameStatic<bool> HasBall = false;

  engine::Handle<engine::Animator> _animator;
  engine::Handle<engine::Animator> schelk_effect;
  // The catch animation of this reception has played.
  bool _lockCatchAnim = false;

  // The effect for every member of the side; Power readies (or unreadies) the child-played ones.
  static void AddSkill(Ball::Efects efect) { SideSkill(efect, true); }
  static void RemoveSkill(Ball::Efects efect) { SideSkill(efect, false); }

  void PlayCatchAnim() override {
    if (_lockCatchAnim)
      return;
    Play(AnimationState::Catch);
    _lockCatchAnim = true;
  }

 protected:
  void Awake() override {
    Player::Awake();
    _familyMembers.push_back(static_cast<Side*>(this));
  }
  void OnDestroy() override {
    HasBall = false;
    _familyMembers.clear();
    Player::OnDestroy();
  }
  void Play(AnimationState state);
  // The catch animation, unless the flight already played it; then the next reception may.
  void CatchAnimOnce() {
    if (!_lockCatchAnim)
      Play(AnimationState::Catch);
    _lockCatchAnim = false;
  }

 private:
  static void SideSkill(Ball::Efects efect, bool add) {
    for (const auto& member : _familyMembers) {
      if (!member)
        continue;
      // One effect, passed without a list made for it: the skill timers add them as they play.
      if (add)
        member->AddSkills({&efect, 1});
      else
        member->RemoveSkills({&efect, 1});
    }
    if (efect != Ball::Efects::Power)
      return;
    for (const auto& member : _familyMembers) {
      if (member && member->Logic != LogicKind::Computer)
        member->_redyGo = add;
    }
  }
};

const char* NameOf(Player::AnimationState state);
// How a flag reads in the match's debug lines.
inline const char* TrueFalse(bool value) {
  return value ? "True" : "False";
}
// An effect's name followed by a random digit from 1 to 3 ("gip2").
std::string WithRandomDigit(const char* family);

template <class Side>
void SideMember<Side>::Play(AnimationState state) {
  if (_animator)
    _animator->Play(NameOf(state));
}

}  // namespace volleyball
