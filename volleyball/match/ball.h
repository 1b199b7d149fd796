// The volleyball: every move is a jump tween. A flight goes from where the ball is to a player's
// catch point and ends in that player's CatchBall; a fall bounces three times to a point and ends
// in the caller's callback.
//
// A flight lasts the flight-time factor times the distance, shortened by a band factor (t
// strictly between 2 and 3: 0.8, 3 and 4: 0.7, 4 and 5: 0.6, 5 and 10: 0.5, else none), divided
// by Speed. The factor starts at 0.9 and falls by 0.001 a flight, never below kMinTimeKof, so a
// long rally speeds up but a flight never takes no time. During a flight the ball spins, scales
// with its depth (z), draws in front (order 40 above z 0.75, 15 above 0.5), drags its shadow
// along the straight line from start to target one unit below it, asks the receiver to play its
// catch, and with the Tracker effect draws its path ahead in dots. Pause and Restore hold and
// release the current flight only.
//
//   ball->Flight(dolphin, {});
//   ball->Fall(member->FallPos->position(), engine::Callback<void()>::Bind(member, ...));
#pragma once

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/animation/tween.h"
#include "engine/callback.h"
#include "engine/math/math.h"
#include "engine/objects/component.h"
#include "engine/objects/game_object.h"
#include "engine/objects/object.h"
#include "engine/objects/sprite_renderer.h"
#include "engine/objects/transform.h"
#include "volleyball/shell/interfaces.h"

namespace volleyball {

class Player;

class Ball : public engine::Component, public IPauseble {
 public:
  enum class Efects { Power, Hide, Tracker };

  // The pool of preview dots: 30 made at once, more when all are in use.
  class TrackPoller {
   public:
    static constexpr int kStartDots = 30;
    static constexpr int kDotOrder = 50;

    explicit TrackPoller(std::string trackSprite);
    // Puts the next free dot at the world point `pos` and shows it.
    void SetTeackInPos(engine::Vector3 pos);
    // Hides every dot and frees it.
    void HideAll();
    const std::vector<engine::Handle<engine::SpriteRenderer>>& dots() const {
      return _allTrackList;
    }

   private:
    engine::SpriteRenderer* NewTrack();

    std::vector<engine::Handle<engine::SpriteRenderer>> _allTrackList;
    std::deque<engine::Handle<engine::SpriteRenderer>> _notUseTrackStack;
    std::string _trackSprite;
  };

  static constexpr float kStartTimeKof = 0.9f;
  static constexpr float kTimeKofStep = 0.001f;
  static constexpr float kMinTimeKof = 0.3f;

  float Speed = 1;
  std::string DatSprite = "dot";
  engine::Handle<engine::Animator> _animator;
  engine::Handle<engine::SpriteRenderer> _shadow;
  float _timeKof = kStartTimeKof;

  // The flight's length before Speed: `timeKof` times `distance`, then the band factor.
  static float FlightTime(float timeKof, float distance);
  static float MyLinearEase(float time, float duration, float overshootOrAmplitude, float period);

  engine::Animator* animator();
  engine::Vector3 Position() const { return transform().position(); }
  // Moves the ball and puts its shadow one unit below, on the ground (z 0).
  void SetPosition(engine::Vector3 position);

  void Flight(Player* target, const std::vector<Efects>& efects);
  void Fall(engine::Vector3 targetPos, engine::Callback<void()> onCmplite);
  void Pause() override;
  void Restore() override;

  const engine::Tween& sequence() const { return _sequence; }
  TrackPoller* tracker() { return _tracker.get(); }

 protected:
  void Awake() override;

 private:
  void Preview(engine::Vector3 target);
  // The shadow's place under the ball on the line from `start` to `target`.
  void FollowShadow(engine::Vector3 start, engine::Vector3 target, float offset);

  engine::Handle<engine::SpriteRenderer> _renderer;
  engine::Tween _sequence;
  engine::Tween _spin;
  engine::Handle<engine::Transform> targeTransform;
  std::unique_ptr<TrackPoller> _tracker;
  engine::Vector3 _shadowOffset;
};

}  // namespace volleyball
