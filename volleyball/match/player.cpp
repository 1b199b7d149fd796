/*
 * Runs a rally for both sides through the static state that Player's members share. A catcher
 * enters at CatchBall and leaves by one of three ways: BallFall, the side's own Hoax for a pass,
 * or BallToEnemy for a shot. A shot clears what the rally has gathered (pass count, mode,
 * readiness, the shooting side's effects), so the next catcher starts afresh. Effects ride with
 * the ball only if they are in Efects when the shot leaves.
 */
#include "volleyball/match/player.h"

#include <algorithm>
#include <string>

#include "engine/io/preferences.h"
#include "engine/log.h"
#include "engine/math/random.h"
#include "volleyball/match/dolphins_family_member.h"
#include "volleyball/match/menu_settings.h"
#include "volleyball/match/tamsis_family_member.h"
#include "volleyball/match/volleyball_controller.h"
#include "volleyball/props/c_tuturial.h"
#include "volleyball/shell/eliminate_random.h"

namespace volleyball {
namespace {

using Settings = CrossSetings::MenuSetings;

// The members of the other side than `shooter`'s, in creation order.
std::vector<Player*> Opponents(const Player& shooter) {
  std::vector<Player*> found;
  for (const auto& member : Player::Players) {
    if (member && member->IsFamily() != shooter.IsFamily())
      found.push_back(member.get());
  }
  return found;
}

}  // namespace

const char* NameOf(Player::AnimationState state) {
  switch (state) {
    case Player::AnimationState::Idle:
      return "Idle";
    case Player::AnimationState::Active:
      return "Active";
    case Player::AnimationState::Catch:
      return "Catch";
    case Player::AnimationState::Fall:
      return "Fall";
  }
  return "Idle";
}

std::string WithRandomDigit(const char* family) {
  return family + std::to_string(engine::Random::Range(1, 4));
}

// A computer-played member ignores this setter, so its _redyGo stays false and CatchBall never
// takes the ready branch for it.
void Player::set_RedyGo(bool ready) {
  if (Logic != LogicKind::Computer)
    _redyGo = ready;
}

void Player::Awake() {
  Players.push_back(this);
  // Room for each kind of effect and the shot's tracker beside a kept one, so the skills that
  // come and go during the match take no new room.
  Efects.reserve(4);
}

// The first member destroyed empties the shared list for both sides; the later ones clear an empty
// list, which does no harm.
void Player::OnDestroy() {
  Count = 0;
  Players.clear();
}

// Adding an effect twice keeps one copy, so repeated skills don't grow the list past its reserved
// room.
void Player::AddSkills(std::span<const Ball::Efects> efcts) {
  for (Ball::Efects efect : efcts) {
    if (std::find(Efects.begin(), Efects.end(), efect) == Efects.end())
      Efects.push_back(efect);
  }
}

void Player::RemoveSkills(std::span<const Ball::Efects> efcts) {
  for (Ball::Efects efect : efcts)
    std::erase(Efects, efect);
}

void Player::ResetSkills() {
  Efects.clear();
}

// Sends the ball to the other side and closes this side's turn. The target is picked with the last
// one handed in, which is null before the first shot, and is then stored for the next pick.
void Player::BallToEnemy(Ball& ball) {
  UnSelect();
  Count = 0;
  HoaxType = HoaxKind::Nan;
  const std::vector<Player*> candidates = Opponents(*this);
  Player* target = nullptr;
  if (IsFamily()) {
    if (!Settings::IsSingle)
      Efects.push_back(Ball::Efects::Tracker);
    Player* last = _lastTargetDelph.get();
    target = C_ElimnateRandom<Player*>::f_EliminatingRandom(last, candidates);
    _lastTargetDelph = dynamic_cast<DolphinsFamilyMember*>(target);
  } else {
    Player* last = _lastTargetTamsis.get();
    target = C_ElimnateRandom<Player*>::f_EliminatingRandom(last, candidates);
    _lastTargetTamsis = dynamic_cast<TamsisFamilyMember*>(target);
    Efects.push_back(Ball::Efects::Tracker);
  }
  if (!target) {
    engine::Log::Error("Player: the other side has no member to shoot to");
    return;
  }
  // A shot promises no catch, unlike a pass, which sets the receiver's IsHoax in advance.
  target->IsHoax = false;
  // The flight must get Efects before the ResetSkills loop below empties them.
  ball.Flight(target, Efects);
  for (const auto& member : Players) {
    if (member)
      member->_redyGo = false;
  }
  // The loop walks a copy because ResetSkills is virtual: an override that changed Players would
  // otherwise break the iteration.
  for (const auto& member : std::vector<engine::Handle<Player>>(Players)) {
    if (member && member->IsFamily() == IsFamily())
      member->ResetSkills();
  }
  VolleyballController* controller = VolleyballController::Instance.get();
  if (!controller)
    return;
  if (engine::Preferences::Current().HasKey("firstHit"))
    controller->isFirsHit = false;
  if (controller->isFirsHit && controller->_tutor)
    controller->_tutor->f_ActiveTutor(target);
}

// The rule common to both sides; the family's override handles readiness and animation first, then
// calls this.
void Player::CatchBall(Ball& ball, const std::vector<Ball::Efects>&) {
  engine::Log::Info(std::string("CatchBall") + TrueFalse(IsHoax) + "  " +
                    TrueFalse(Settings::UnderFour));
  if (!IsHoax) {
    BallFall(ball);
    HoaxType = HoaxKind::Nan;
    return;
  }
  if (engine::Animator* animator = ball.animator())
    animator->Play("rebound");
  bool shoot = false;
  // The family's override comes here only when ready, so a family catch that holds always shoots.
  // An unready catcher goes on: Range(0, 4) gives 0 to 3, hence 1 in 4, while in Infinity mode it
  // passes.
  if (Settings::UnderFour && RedyGo())
    shoot = true;
  else if (HoaxType != HoaxKind::Infinity)
    shoot = engine::Random::Range(0, 4) == 0;
  else
    shoot = RedyGo();
  if (shoot) {
    IsHoax = false;
    BallToEnemy(ball);
    HoaxType = HoaxKind::Nan;
  } else {
    Hoax(ball);
  }
}

// The point is given when the fall ends, not when it starts. With no FallPos the event is not
// raised, so no point or serve follows.
void Player::BallFall(Ball& ball) {
  if (!FallPos) {
    engine::Log::Error("Player: " + gameObject().name() + " has no fall point; the ball stays");
    return;
  }
  ball.Fall(FallPos->position(), engine::Callback<void()>::Bind(this, [this] {
              if (OnBallFall)
                OnBallFall.Invoke(this);
            }));
}

}  // namespace volleyball
