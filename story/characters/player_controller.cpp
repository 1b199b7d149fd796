/*
 * Moves a figure one step a frame towards a point while adjusting its size and playing footsteps.
 * The Walk overloads all come down to a target point and a target size and meet in BeginWalk,
 * which raises walkNow; until then Update does nothing. At each point Arrive either takes the next
 * queued one or lowers walkNow, the flag that WalkCheck reports. BeginWalk empties the queue, so
 * further points have to be queued after the Walk call. Awake must have run before a walk, as it
 * records the default size and finds the animator and the audio source.
 */
#include "story/characters/player_controller.h"

#include <limits>

#include "engine/log.h"
#include "engine/math/random.h"
#include "engine/objects/game_object.h"
#include "engine/time/time.h"
#include "framework/audio/audio_controller_base.h"
#include "story/toolkit/static_params.h"

namespace Bomsel {
namespace {

constexpr float kFacingRight = 0;
constexpr float kFacingLeft = 180;

const char* FootstepClipName(PlayerController::WalkSoundType type) {
  switch (type) {
    case PlayerController::WalkSoundType::WalkSand:
      return "WalkSand";
    case PlayerController::WalkSoundType::walkBefJump:
      return "walkBefJump";
    case PlayerController::WalkSoundType::walkFloor:
      break;
  }
  return "walkFloor";
}

engine::Vector2 MoveTowards(engine::Vector2 from, engine::Vector2 to, float max_delta) {
  const engine::Vector3 moved =
      engine::MoveTowards({from.x, from.y, 0}, {to.x, to.y, 0}, max_delta);
  return {moved.x, moved.y};
}

}  // namespace

const engine::NamedMethods* PlayerController::namedMethods() const {
  // Built on the first call and shared by all characters; being static, it outlives every caller
  // that keeps the pointer. Whoever calls by name depends on the string, so it has to change
  // together with them.
  static const engine::NamedMethods methods =
      engine::NamedMethods("PlayerController")
          .Method("CallAnimEnded", &PlayerController::CallAnimEnded);
  return &methods;
}

void PlayerController::Awake() {
  // Room for the few points a scene queues at once (four at most), taken with the figure, so
  // that queueing a walk in a later frame allocates nothing.
  list_WalkQueue.reserve(4);
  animPlayer = playerAnim = gameObject().GetComponent<engine::Animator>();
  defaultPlayerSize = transform().localScale;
  if (playerType == PlayerType::other) {
    SetRandomSpeed();
    StartCoroutine(ChangeSpeedForever());
  }
  if (engine::Animator* animator = animPlayer.get())
    animator->SetFloat("RandomOffset", engine::Random::Value());
  engine::AudioSource* source = gameObject().AddComponent<engine::AudioSource>();
  source->set_volume(0.5f);
  walkSrc = source;
}

// Passes the component handles that Awake fills through the clone's map, so that a copied figure
// drives its own animator and source. A new handle to one of the figure's components needs a line
// here too.
void PlayerController::RemapReferences(const engine::CloneMap& map) {
  map.Remap(animPlayer);
  map.Remap(playerAnim);
  map.Remap(walkSrc);
}

void PlayerController::SetRandomSpeed() {
  // A random value of 0 gives speed 0.6, 0.5 gives 1.05 and 1 gives 1.5.
  if (engine::Animator* animator = animPlayer.get())
    animator->speed = 0.6f + 0.9f * engine::Random::Value();
}

engine::Routine PlayerController::ChangeSpeedForever() {
  while (true) {
    SetRandomSpeed();
    co_yield engine::WaitForSeconds(engine::Random::Range(3, 6));
  }
}

engine::Vector2 PlayerController::PlanePosition() const {
  const engine::Vector3 position = transform().position();
  return {position.x, position.y};
}

std::optional<engine::Vector2> PlayerController::PointPosition(std::string_view name) const {
  const engine::GameObject* point = engine::GameObject::Find(name);
  if (!point) {
    engine::Log::Warning("PlayerController: " + gameObject().name() + " finds no active point \"" +
                         std::string(name) + "\"");
    // Callers test for this before they change anything, so a point that is not found leaves a
    // walk in progress, its size and its queue as they were.
    return std::nullopt;
  }
  const engine::Vector3 position = point->transform().position();
  return engine::Vector2{position.x, position.y};
}

void PlayerController::BeginWalk(engine::Vector2 target) {
  list_WalkQueue.clear();
  targetPosition = target;
  AutoSetDirection(target);
  walkNow = true;
}

void PlayerController::Walk(std::string_view _pointName) {
  if (const auto point = PointPosition(_pointName)) {
    targetPlayerSize = {defaultPlayerSize.x, defaultPlayerSize.y};
    BeginWalk(*point);
  }
}

void PlayerController::Walk(std::string_view _pointName, float _targetScale) {
  if (const auto point = PointPosition(_pointName)) {
    targetPlayerSize = {defaultPlayerSize.x * _targetScale, defaultPlayerSize.y * _targetScale};
    // Measured before the first step, because the figure's position changes from then on. A figure
    // already standing on the point gets 0, which Update takes as "reach the size at once".
    distanseForScale = (*point - PlanePosition()).magnitude();
    BeginWalk(*point);
  }
}

void PlayerController::Walk(engine::Vector2 _targetPos) {
  targetPlayerSize = {defaultPlayerSize.x, defaultPlayerSize.y};
  BeginWalk(_targetPos);
}

void PlayerController::Walk(float _Xdistance) {
  Walk(_Xdistance, 0);
}

void PlayerController::Walk(float _Xdistance, float _Ydistance) {
  // The distance counts from where the figure stands now, not from its present target: at x = 2 on
  // the way to 10, a distance of 3 leads to 5.
  Walk(PlanePosition() + engine::Vector2{_Xdistance, _Ydistance});
}

void PlayerController::WalkAddQueue(std::string_view _pointName) {
  if (const auto point = PointPosition(_pointName))
    list_WalkQueue.push_back({*point});
}

engine::Vector3 PlayerController::BodyMiddle() const {
  const engine::Transform* body = transform().Find("body");
  return body ? body->position() : transform().position();
}

// Takes the present offset between body middle and feet off the wanted middle. With the feet at y
// = 1 and the body at y = 3 the offset is 2, so a middle wanted at y = 5 puts the feet at y = 3.
engine::Vector3 PlayerController::FeetFor(engine::Vector3 middle) const {
  return middle - (BodyMiddle() - transform().position());
}

void PlayerController::WalkMiddleTo(std::string_view _pointName) {
  if (const auto point = PointPosition(_pointName)) {
    const engine::Vector3 feet = FeetFor({point->x, point->y, 0});
    Walk(engine::Vector2{feet.x, feet.y});
  }
}

void PlayerController::AutoSetDirection(engine::Vector2 _targetPosition) {
  // A target with the same x is not to the right, so a purely vertical walk turns the figure left.
  transform().localEulerAngles.y =
      _targetPosition.x > PlanePosition().x ? kFacingRight : kFacingLeft;
}

void PlayerController::WalkStop(WalkDirection _direction) {
  auto& facing = transform().localEulerAngles.y;
  switch (_direction) {
    case WalkDirection::left:
      facing = kFacingLeft;
      break;
    case WalkDirection::right:
      facing = kFacingRight;
      break;
    case WalkDirection::inverse:
      // Only an angle of exactly 0 turns left; any other value, 180 included, becomes 0.
      facing = facing == kFacingRight ? kFacingLeft : kFacingRight;
      break;
    case WalkDirection::none:
      break;
  }
  walkNow = false;
  SetAnimatorBool(ToString(currentWalkAnimType), false);
}

void PlayerController::Update() {
  if (!walkNow)
    return;
  const float dt = static_cast<float>(engine::Time::deltaTime());
  SetAnimatorBool(ToString(currentWalkAnimType), true);

  // At the default speed of 4.5 and a frame of 0.02 s the step is at most 0.09 units.
  const engine::Vector2 position = MoveTowards(PlanePosition(), targetPosition, walkSpeed * dt);
  transform().set_position({position.x, position.y, 0});

  // Without a distance the size is reached at once.
  const float scale_step =
      distanseForScale != 0 ? dt / distanseForScale : std::numeric_limits<float>::infinity();
  // Width and height change each at that rate.
  const engine::Vector3 scale = transform().localScale;
  transform().localScale = {engine::MoveTowards(scale.x, targetPlayerSize.x, scale_step),
                            engine::MoveTowards(scale.y, targetPlayerSize.y, scale_step), 0};

  // Comes before Arrive, so that a footstep started in the last frame of a walk is still stopped
  // there.
  StepFootsteps();
  // Exact equality is enough because the last step lands on the target itself instead of passing
  // it.
  if (position == targetPosition)
    Arrive();
}

void PlayerController::StepFootsteps() {
  engine::AudioSource* source = walkSrc.get();
  // A clip still playing blocks the next one, which is how the steps repeat without overlapping
  // while Update calls this each frame.
  if (!isWalkSound || !StaticParams::isSound() || !source || source->isPlaying())
    return;
  // A missing clip is looked up (and logged) once per footstep kind, not every frame.
  if (footstep_looked_up_ != curWalkSoundType) {
    footstep_clip_ =
        Kelvo::Audio::AudioControllerBase::GetSound(FootstepClipName(curWalkSoundType));
    // The optional starts empty, so the first comparison differs for every kind, walkFloor
    // included. The kind is stored even when no clip was found, and that is what prevents a second
    // lookup.
    footstep_looked_up_ = curWalkSoundType;
  }
  if (!footstep_clip_)
    return;
  source->set_clip(footstep_clip_);
  source->Play();
}

void PlayerController::Arrive() {
  if (list_WalkQueue.empty()) {
    walkNow = false;
    SetAnimatorBool(ToString(currentWalkAnimType), false);
    if (engine::AudioSource* source = walkSrc.get(); source && source->isPlaying())
      source->Stop();
    return;
  }
  // walkNow stays true here, so a script polling WalkCheck sees one unbroken walk over all queued
  // points. The target is copied out before the erase removes its entry; the size to reach stays
  // the one set by the Walk call.
  targetPosition = list_WalkQueue.front().targetPosition;
  AutoSetDirection(targetPosition);
  list_WalkQueue.erase(list_WalkQueue.begin());
}

bool PlayerController::CheckAnim(std::string_view _animNameCompare) const {
  const engine::Animator* animator = animPlayer.get();
  return animator && animator->normalizedTime(0) > 1 && !animator->isInTransition(0) &&
         animator->currentStateName(0) == _animNameCompare;
}

void PlayerController::Sit() {
  SetAnimatorBool("sitIdle", true);
}

// The event is shared by all characters and carries no sender, so a subscriber hears every
// figure's clips and cannot tell from the call which one ended.
void PlayerController::CallAnimEnded() {
  OnAnimationEnded.Invoke();
}

void PlayerController::SetAnimatorBool(std::string_view name, bool value) {
  if (engine::Animator* animator = animPlayer.get())
    animator->SetBool(name, value);
}

}  // namespace Bomsel
