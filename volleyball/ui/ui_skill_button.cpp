/*
 * Runs a skill button through a cooldown, after which each press turns its skill on or off for one
 * of the two families. Reset restarts the cooldown and stops the sparks; Enable adds or removes
 * the skill and sends the sparks round the button's edge. ResetSkill finds a button through the
 * shared Buttons list, which each button joins as it wakes.
 */
#include "volleyball/ui/ui_skill_button.h"

#include "engine/callback.h"
#include "engine/objects/transform.h"
#include "engine/time/time.h"
#include "volleyball/match/dolphins_family_member.h"
#include "volleyball/match/tamsis_family_member.h"

namespace volleyball {
namespace {

constexpr float kCornerX = 79;
constexpr float kCornerY = 69;
constexpr float kLegSeconds = 1;

}  // namespace

void UiSkillButton::Awake() {
  Buttons.push_back(this);
}

void UiSkillButton::Start() {
  Reset();
}

void UiSkillButton::OnDestroy() {
  Buttons.clear();
}

void UiSkillButton::Reset() {
  if (SkillButton)
    SkillButton->interactable = false;
  if (SkillImage)
    SkillImage->fillAmount = 0;
  // The running cooldown is stopped first, or two of them would write the fill and the earlier one
  // would unlock the button too soon.
  StopCoroutine(_cooldown);
  _cooldown = StartCoroutine(Cooldown());
  StopParticles();
}

void UiSkillButton::StopParticles() {
  _sequence.Kill();
  if (ParticleSystem)
    ParticleSystem->Stop();
}

engine::Routine UiSkillButton::Cooldown() {
  const double start = engine::Time::time();
  const double end = start + _time;
  while (engine::Time::time() < end) {
    // The fill is the elapsed share: with a _time of 10, 4 seconds in gives 0.4. A _time of 0
    // skips the loop, so nothing is divided by it.
    if (SkillImage)
      SkillImage->fillAmount = static_cast<float>((engine::Time::time() - start) / _time);
    co_yield nullptr;
  }
  // The loop's last fill is below 1, so the full value is set here.
  if (SkillImage)
    SkillImage->fillAmount = 1;
  _isSelecteble = true;
  if (SkillButton)
    SkillButton->interactable = true;
}

void UiSkillButton::Enable() {
  if (!_isSelecteble)
    return;
  _isActive = !_isActive;
  if (!_isActive) {
    StopParticles();
    if (Player == 1)
      TamsisFamilyMember::RemoveSkill(Efect);
    else
      DolphinsFamilyMember::RemoveSkill(Efect);
    return;
  }
  if (ParticleSystem)
    ParticleSystem->Play();
  if (Player == 1)
    TamsisFamilyMember::AddSkill(Efect);
  else
    DolphinsFamilyMember::AddSkill(Efect);
  if (!ParticleSystem)
    return;
  engine::Transform* sparks = &ParticleSystem->transform();
  // Placed at the first corner so the lap starts there: up, right, down and back left, one second
  // a leg, four a lap. It loops without end until StopParticles kills it.
  sparks->localPosition = {-kCornerX, -kCornerY, 0};
  auto& tweens = engine::TweenManager::Current();
  _sequence = tweens.Sequence();
  _sequence.Append(tweens.LocalMove(sparks, {-kCornerX, kCornerY, 0}, kLegSeconds))
      .Append(tweens.LocalMove(sparks, {kCornerX, kCornerY, 0}, kLegSeconds))
      .Append(tweens.LocalMove(sparks, {kCornerX, -kCornerY, 0}, kLegSeconds))
      .Append(tweens.LocalMove(sparks, {-kCornerX, -kCornerY, 0}, kLegSeconds))
      .SetLoops(-1);
}

void UiSkillButton::ResetSkill(int player, Ball::Efects efect) {
  for (const auto& button : Buttons) {
    if (button && button->Player == player && button->Efect == efect) {
      button->Reset();
      // Reset leaves _isActive alone; cleared here, it makes the next accepted press switch the
      // skill on instead of off.
      button->_isActive = false;
      return;
    }
  }
}

}  // namespace volleyball
