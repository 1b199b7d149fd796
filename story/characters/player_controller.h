// A character of a story scene: the family ("Tamsi", "Ferlo", "Bomsel_mama", "Bomsel_papa")
// and the other people and animals. Scripts make it walk to named points (on through queued
// points, growing or shrinking on the way), stop facing a side, talk, sit, and poll WalkCheck
// until the walk is over.
//
// A walk moves in the plane at `walkSpeed` units a second of game time, lands exactly on its
// point and ends in that frame's Update (or goes on to the next queued point without a pause).
// While walking the animator bool named by the walk type is on and, with footsteps on, the
// footstep clip plays over and over. A character faces right with rotation 0 about the
// vertical axis and left with 180. The talk polls are called once a frame and answer true while
// the line goes on (the voice channel, SoundEffectsController). Background characters
// (`other`) change their animation speed now and then, so a crowd does not move in step.
//
//   tamsi->Walk("Point_door");
//   tamsi->WalkAddQueue("Point_hall");
//   while (tamsi->WalkCheck()) co_yield nullptr;
//   tamsi->WalkStop(WalkDirection::left);
//   while (tamsi->TalkDelayed("kd-5")) co_yield engine::WaitForEndOfFrame();
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/math/math.h"
#include "engine/objects/cloneable.h"
#include "engine/objects/game_static.h"
#include "engine/objects/named_methods.h"
#include "engine/objects/object.h"
#include "engine/time/routine.h"
#include "framework/services/safe_event.h"
#include "story/characters/player_type.h"

namespace Bomsel {

class PlayerController : public engine::Cloneable<PlayerController> {
 public:
  using OnAnimationEvent = void();

  // The value's name is the footstep clip's name.
  enum class WalkSoundType { walkFloor, WalkSand, walkBefJump };

  // A point still to walk to: where it was when queued.
  struct WalkQueue {
    engine::Vector2 targetPosition;
  };

  // Raised by CallAnimEnded, which the characters' clips call as an animation event.
  static inline engine::GameStatic<Kelvo::SafeEvent<OnAnimationEvent>> OnAnimationEnded{
      "PlayerController"};

  PlayerType playerType = PlayerType::tAmsi;
  // The local scale at creation.
  engine::Vector3 defaultPlayerSize = {1, 1, 1};
  // World units a second.
  float walkSpeed = 4.5f;
  std::vector<WalkQueue> list_WalkQueue;
  engine::Handle<engine::Animator> animPlayer;
  // A score some scenes keep on the character.
  float points = 0;
  // The same animator; scenes play states on it directly.
  engine::Handle<engine::Animator> playerAnim;
  WalkAnimType currentWalkAnimType = WalkAnimType::Walk;
  bool isWalkSound = false;
  WalkSoundType curWalkSoundType = WalkSoundType::walkFloor;
  engine::Handle<engine::AudioSource> walkSrc;
  bool walkNow = false;
  engine::Vector2 targetPosition;
  // The width and height scale to reach while walking.
  engine::Vector2 targetPlayerSize = {1, 1};
  // The distance over which the size changes; 0 changes it at once.
  float distanseForScale = 0;
  // The identity of the line the character waits on; 0 when none.
  int soundHash = 0;

  // Walks to the active object of that name (nothing happens, with a warning, when there is
  // none), to a point, or by a distance. Each replaces the target and empties the queue.
  void Walk(std::string_view _pointName);
  // The same, reaching `_targetScale` times the default size over the present distance.
  void Walk(std::string_view _pointName, float _targetScale);
  void Walk(engine::Vector2 _targetPos);
  void Walk(float _Xdistance);
  void Walk(float _Xdistance, float _Ydistance);
  // Queues the active object of that name, at its present position; starts no walk.
  void WalkAddQueue(std::string_view _pointName);
  // Ends the walk, facing as told; the queue and a playing footstep are left as they are.
  void WalkStop(WalkDirection _direction);
  bool WalkCheck() const { return walkNow; }
  void WalkSetWalkAnimType(WalkAnimType _wat) { currentWalkAnimType = _wat; }
  // Faces right when the point lies strictly to the right, else left.
  void AutoSetDirection(engine::Vector2 _targetPosition);
  // The middle of the character's drawing: its child "body", on which the layouts draw a
  // character standing on its feet; its own position when it has none.
  engine::Vector3 BodyMiddle() const;
  // Where its feet stand when its body's middle is at `middle`.
  engine::Vector3 FeetFor(engine::Vector3 middle) const;
  // Walks so that its body's middle arrives at the active object of that name (for the points
  // of scenes that place the characters by their middles); as Walk when there is none.
  void WalkMiddleTo(std::string_view _pointName);
  // Whether the current state on the first layer is that one, has played past its end and is
  // not being left.
  bool CheckAnim(std::string_view _animNameCompare) const;
  void Sit();
  void CallAnimEnded();

  // Talk polls, called once a frame: true while the line plays. Talk interrupts whatever
  // plays; TalkDelayed waits its turn (a busy channel drops it); the random form stops the
  // channel, then waits its turn. `isStrongNameEqual` is ignored.
  bool Talk(std::string_view _clipName, bool isStrongNameEqual);
  bool TalkDelayed(std::string_view _clipName);
  bool TalkDelayed(std::string_view _clipName, bool isStrongNameEqual);
  bool TalkDelayed_RandomPhrase(const std::vector<std::string>& _clipName, bool isStrongNameEqual);
  // Silences the channel and ends the talking animation.
  void StopTalking();
  // Moves the lips (or not) without a line.
  void SimulateIdleTalking(bool _isTalk);

  const engine::NamedMethods* namedMethods() const override;

 protected:
  void Awake() override;
  void Update() override;
  void RemapReferences(const engine::CloneMap& map) override;

 private:
  // Starts walking to `target`, towards the default size unless told otherwise.
  void BeginWalk(engine::Vector2 target);
  // The position of the active object of that name, or none (logged).
  std::optional<engine::Vector2> PointPosition(std::string_view name) const;
  engine::Vector2 PlanePosition() const;
  void StepFootsteps();
  void Arrive();
  // The rest of a talk poll once its line was asked for.
  bool FollowLine();
  void SetAnimatorBool(std::string_view name, bool value);
  // The background characters' changing animation speed.
  engine::Routine ChangeSpeedForever();
  void SetRandomSpeed();

  std::shared_ptr<engine::AudioClip> footstep_clip_;
  std::optional<WalkSoundType> footstep_looked_up_;
};

}  // namespace Bomsel
