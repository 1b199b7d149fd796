/*
 * Moves the volleyball by tweens and hands control back to a player or a callback when a move
 * ends. A flight sets its length from the distance and a factor that shrinks with each launch,
 * then runs the jump, a spin and perhaps a dotted preview side by side. Each frame it redraws the
 * ball and prompts the receiver; at the end it calls the receiver's CatchBall, which may launch
 * the next flight. Awake must come first, as it makes the dot pool and the shadow's offset.
 */
#include "volleyball/match/ball.h"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/animation/ease.h"
#include "engine/log.h"
#include "engine/math/math_text.h"
#include "story/sound/sound_music_controller.h"
#include "volleyball/match/player.h"
#include "volleyball/match/tamsis_family_member.h"

namespace volleyball {
namespace {

constexpr float kFlightPower = 2;
constexpr float kPreviewSeconds = 0.5f;
constexpr float kFallPower = 1;
constexpr int kFallJumps = 3;
constexpr float kFallSeconds = 1.2f;
constexpr float kSpinStepSeconds = 3;
constexpr float kCatchReach = 40;

std::string Coloured(engine::Vector3 v) {
  return Bomsel::SoundMusicController::Color(engine::ToString(v));
}

}  // namespace

Ball::TrackPoller::TrackPoller(std::string trackSprite) : _trackSprite(std::move(trackSprite)) {
  for (int i = 0; i < kStartDots; ++i)
    _notUseTrackStack.push_back(NewTrack());
}

// The new dot joins the full list but not the free queue: the constructor queues it as free, while
// SetTeackInPos puts it straight to use.
engine::SpriteRenderer* Ball::TrackPoller::NewTrack() {
  engine::GameObject* dot = engine::GameObject::Create("track");
  auto* sprite = dot->AddComponent<engine::SpriteRenderer>();
  sprite->sprite = _trackSprite;
  sprite->size = {0.12f, 0.12f};
  sprite->color = {1, 1, 1, 0.8f};
  sprite->sortingOrder = kDotOrder;
  sprite->set_enabled(false);
  _allTrackList.push_back(sprite);
  return sprite;
}

void Ball::TrackPoller::SetTeackInPos(engine::Vector3 pos) {
  engine::SpriteRenderer* dot = nullptr;
  // A handle whose dot is gone reads as null and is dropped here, so the search goes on until a
  // live dot turns up or the queue is empty.
  while (!dot && !_notUseTrackStack.empty()) {
    dot = _notUseTrackStack.front().get();
    _notUseTrackStack.pop_front();
  }
  if (!dot)
    dot = NewTrack();
  dot->transform().set_position(pos);
  dot->set_enabled(true);
}

void Ball::TrackPoller::HideAll() {
  for (const auto& dot : _allTrackList) {
    if (dot) {
      dot->set_enabled(false);
      _notUseTrackStack.push_back(dot);
    }
  }
}

// At factor 0.9 a distance of 4 gives 3.6, which the 3 to 4 band cuts to 2.52 seconds. The bounds
// are strict, so a product of exactly 3 comes back as 3.
float Ball::FlightTime(float timeKof, float distance) {
  const float t = timeKof * distance;
  if (t > 2 && t < 3)
    return t * 0.8f;
  if (t > 3 && t < 4)
    return t * 0.7f;
  if (t > 4 && t < 5)
    return t * 0.6f;
  if (t > 5 && t < 10)
    return t * 0.5f;
  return t;
}

float Ball::MyLinearEase(float time, float duration, float, float) {
  return time / duration;
}

engine::Animator* Ball::animator() {
  if (!_animator)
    _animator = gameObject().GetComponent<engine::Animator>();
  return _animator.get();
}

void Ball::SetPosition(engine::Vector3 position) {
  transform().set_position(position);
  if (_shadow)
    _shadow->transform().set_position({position.x, position.y + _shadowOffset.y, 0});
}

void Ball::Awake() {
  _renderer = gameObject().GetComponentInChildren<engine::SpriteRenderer>(true);
  engine::GameObject* two = engine::GameObject::Create("BallTwo");
  targeTransform = &two->transform();
  _tracker = std::make_unique<TrackPoller>(DatSprite);
  _shadowOffset = {0, -1, 0};
}

// From (0, 0) to (4, -2) with the ball at x 1, the line is at y -0.5, and an offset of -1 puts the
// shadow at -1.5. Only the ball's x counts, so the jump's height never lifts the shadow.
void Ball::FollowShadow(engine::Vector3 start, engine::Vector3 target, float offset) {
  if (!_shadow)
    return;
  const engine::Vector3 ball = transform().position();
  // A flight straight up or down has no slope: the shadow keeps the start's height.
  const float y = target.x == start.x
                      ? start.y
                      : start.y + (ball.x - start.x) * (target.y - start.y) / (target.x - start.x);
  _shadow->transform().set_position({ball.x, y + offset, 0});
}

// An invisible point runs the same jump as the ball, with equal power and one hop, but in half a
// second. It leaves one dot per update, so the number of dots depends on the frame rate.
void Ball::Preview(engine::Vector3 target) {
  engine::Log::Info("球的Pos111 =" + Coloured(Position()));
  targeTransform->set_position(Position());
  engine::Log::Info("球的目标点Pos111 =" + Coloured(target));
  engine::TweenManager::Current()
      .Jump(targeTransform.get(), target, kFlightPower, 1, kPreviewSeconds)
      .SetEase(engine::Ease::Linear)
      .OnUpdate(engine::Callback<void()>::Bind(this, [this] {
        if (targeTransform)
          _tracker->SetTeackInPos(targeTransform->position());
      }));
}

void Ball::Flight(Player* target, const std::vector<Efects>& efects) {
  if (!target || !target->TargetPos) {
    engine::Log::Error("Ball: a flight without a receiver or its catch point; the ball stays");
    return;
  }
  if (engine::Animator* a = animator())
    a->Play("ball_rotate");
  if (target->IsHoax)
    target->BallSelect();
  // The callbacks outlive this call, so they hold a handle and check it each time: the receiver
  // may be gone before the ball lands.
  const engine::Handle<Player> receiver = target;
  const bool family = dynamic_cast<TamsisFamilyMember*>(target) != nullptr;
  const engine::Vector3 to = target->TargetPos->position();
  const float t = FlightTime(_timeKof, (to - Position()).magnitude());
  // Lowered after t is worked out, so this flight still uses the old factor; from 0.9 the floor is
  // about 600 flights away.
  _timeKof = std::max(kMinTimeKof, _timeKof - kTimeKofStep);

  auto& tweens = engine::TweenManager::Current();
  const float z = transform().localEulerAngles.z;
  _spin = tweens.Sequence();
  // The turns are absolute angles built on the z at launch. The sequence loops without end, so the
  // completion callback has to kill it.
  for (float turn : {90.0f, 180.0f, 270.0f, 350.0f})
    _spin.Append(tweens.LocalRotate(&transform(), {0, 0, z + turn}, kSpinStepSeconds));
  _spin.SetLoops(-1);

  if (std::find(efects.begin(), efects.end(), Efects::Tracker) != efects.end())
    Preview(to);

  const engine::Vector3 start = Position();
  _sequence = tweens.Jump(&transform(), to, kFlightPower, 1, t / Speed);
  _sequence.SetEase(&Ball::MyLinearEase)
      .OnUpdate(engine::Callback<void()>::Bind(
          this,
          [this, receiver, start, to] {
            const float depth = transform().localPosition.z;
            transform().localScale = {depth, depth, 0};
            FollowShadow(start, to, _shadowOffset.y);
            if (_renderer) {
              if (depth > 0.75f)
                _renderer->sortingOrder = 40;
              else if (depth > 0.5f)
                _renderer->sortingOrder = 15;
            }
            Player* p = receiver.get();
            // Read afresh every frame, so a player who becomes Active in mid-flight still plays
            // the catch.
            if (p && (to - Position()).magnitude() < kCatchReach &&
                (p->IsHoax || p->State == Player::PlayerState::Active))
              p->PlayCatchAnim();
          }))
      .OnComplete(engine::Callback<void()>::Bind(this, [this, receiver, family] {
        Player* p = receiver.get();
        if (family && p && p->_effect)
          p->_effect->gameObject().SetActive(false);
        // The spin and dots are cleared before CatchBall because that call can start a new flight
        // on this ball; clearing them afterwards would stop the new flight's spin and hide its
        // dots.
        _spin.Kill();
        _tracker->HideAll();
        if (p)
          p->CatchBall(*this, {});
        if (_renderer)
          _renderer->color = {1, 1, 1, 1};
      }));
}

// The tween is not kept in _sequence, so Pause and Restore do not reach it. The three bounces
// share the 1.2 seconds, and the shadow runs on the line itself, with no offset.
void Ball::Fall(engine::Vector3 targetPos, engine::Callback<void()> onCmplite) {
  const engine::Vector3 start = Position();
  engine::TweenManager::Current()
      .Jump(&transform(), targetPos, kFallPower, kFallJumps, kFallSeconds)
      .OnUpdate(engine::Callback<void()>::Bind(
          this, [this, start, targetPos] { FollowShadow(start, targetPos, 0); }))
      .OnComplete(std::move(onCmplite));
}

void Ball::Pause() {
  _sequence.Pause();
}

void Ball::Restore() {
  _sequence.Play();
}

}  // namespace volleyball
