// The diving board's script and its turns: the run-up with its shout and the tutorial, the
// board, the rise, the fall in a holder under the engine's gravity, the swim and the line.
#include <string>
#include <vector>

#include "engine/log.h"
#include "engine/math/random.h"
#include "engine/objects/game_object.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/time/time.h"
#include "engine/ui/graphic.h"
#include "scenes/scene10/scene10.h"
#include "story/characters/family.h"
#include "story/characters/player_type.h"
#include "story/sound/sound_effects_controller.h"
#include "story/toolkit/helpers.h"
#include "story/toolkit/plane.h"
#include "story/toolkit/static_params.h"

namespace Bomsel {
namespace {

// In units a second: each frame's step is this times the frame time, so the swim lasts equally
// long at any frame rate.
constexpr float kSwimSpeed = 5;
constexpr float kSwimArrived = 0.15f;
// How near the spot the swim that is not the turn's own ends.
constexpr float kSwimAway = 0.005f;

float FrameTime() {
  return static_cast<float>(engine::Time::deltaTime());
}

// A member without an animator is passed over, so a turn still runs through, only without that
// animation.
void SetInteger(PlayerController& member, std::string_view name, int value) {
  if (member.animPlayer)
    member.animPlayer->SetInteger(name, value);
}

}  // namespace

// Asks TalkDelayed for the same line again each frame and ends on the first false, so a caller
// that co_yields this waits for the line. Without the girl it ends at once.
engine::Routine Scene10::Say(std::string line) {
  while (family.tamsi && family.tamsi->TalkDelayed(line, true))
    co_yield nullptr;
}

// Runs the whole level in order. Turns run as separate coroutines, and bIsInFlyNow is the only
// signal by which this one learns that a jump is over.
engine::Routine Scene10::Process() {
  co_yield engine::WaitForSeconds(1.2);
  co_yield Say("kd-66");
  // Has to be set before the first turn starts; OnPlayButton clears it, so later jumpers run past
  // the tutorial point without stopping.
  isTutorialNeed = true;
  bool first = true;
  const std::vector<engine::Handle<PlayerController>> turns = {family.mama, family.papa,
                                                               family.ferlo, family.tamsi};
  for (const engine::Handle<PlayerController>& jumper : turns) {
    if (!first)
      co_yield Say("kd-71");
    first = false;
    // The wait below relies on JumpGame having raised bIsInFlyNow by the time StartCoroutine
    // returns. For a missing member JumpGame ends before raising it, so the loop goes straight on
    // to the next one.
    StartCoroutine(JumpGame(jumper));
    while (bIsInFlyNow)
      co_yield nullptr;
  }
  Podium();
  co_yield engine::WaitForSeconds(2);
  co_yield Say("kd-72");
  // Kept as a handle and tested, because Winner may give null; the naming line and the joy
  // animation are then left out.
  const engine::Handle<PlayerController> winner = Winner();
  if (winner) {
    co_yield Say(GetPhraseWinnerName(*winner));
    if (winner->animPlayer)
      winner->animPlayer->Play("joy");
  }
  co_yield engine::WaitForSeconds(1.5);
  for (const Family::Member& member : family.JoyOrder())
    StartCoroutine(Family::JoyEffect(member));
  StaticParams::PushEffectFireworks();
  engine::Log::Info("--- END ---");
  co_yield engine::WaitForSeconds(2.5);
  co_yield engine::WaitForSeconds(0.3);
  co_yield StaticParams::Photo("Scene9", "Scene11");
}

// Plays one member's turn from the run-up to the line after the swim. Tramplin, Tutorial and the
// helper trick run beside it, while Rise is waited for. The jumper is a handle tested again after
// waits, since it may be destroyed in the meantime.
engine::Routine Scene10::JumpGame(engine::Handle<PlayerController> jumper) {
  if (!jumper) {
    engine::Log::Error("Scene10: a jumper of the family is missing; the turn is skipped");
    co_return;
  }
  // Only the counters of the turn and the display start over here; the jumper's own points are
  // left as they are.
  trickCounter = 0;
  jumpKoef = 1;
  RefreshTextPoints(0);
  currentCharacter = jumper;
  bIsInFlyNow = true;
  currentGameType = Scene10_GameType::run;
  jumper->WalkSetWalkAnimType(WalkAnimType::Run);
  jumper->WalkMiddleTo("TrampPointToJump");
  // Watches the same run from the side and starts the board's animation when the jumper gets
  // there.
  StartCoroutine(Tramplin(jumper));
  const engine::Handle<engine::GameObject> shout_point =
      Helpers::Find("Shout_" + jumper->gameObject().name());
  bool shouted = false;
  // Lasts as long as the walk does. Positions are compared by growing x, so the run has to go from
  // left to right.
  while (jumper && jumper->WalkCheck()) {
    const engine::Vector3 at = jumper->BodyMiddle();
    if (!shouted && shout_point && at.x > shout_point->transform().position().x) {
      shouted = true;
      Shout(*jumper);
      jumper->SimulateIdleTalking(true);
    }
    // Tutorial stops the walk, which would also end this loop, so the inner wait holds the turn
    // until the play button is pressed. By then OnPlayButton has started the walk again, and
    // WalkCheck finds it under way.
    if (isTutorialNeed && trTutorialPoint && PlaneDistance(at, trTutorialPoint->position()) < 1) {
      StartCoroutine(Tutorial(jumper));
      while (isTutorialNeed)
        co_yield nullptr;
    }
    co_yield nullptr;
  }
  if (!jumper)
    co_return;
  engine::Log::Info("1");
  engine::Log::Info("2");
  co_yield engine::WaitForEndOfFrame();
  engine::Log::Info("3");
  engine::Log::Info("4");
  // Set together with the swipe flag, because DoTrick and WatchTrick drive this animator as soon
  // as Update lets swipes through.
  animCurrentPlayer = jumper->animPlayer;
  bIsSwipeEnabled = true;
  // WatchTrick stops along with the swipes at the dive point, so a trick cut short there is still
  // the current one. Without this reset DoTrick would take the next jumper as busy and ignore the
  // swipes.
  currentTrick = queueTrick = kNoTrick;
  currentGameType = Scene10_GameType::up;
  // The height of the body's middle at take-off; the end of the fall is measured from it.
  const float h0 = jumper->BodyMiddle().y;
  // The top is an absolute height, not one added to h0. The heights logged next, from heightStep
  // and jumpKoef, do not steer the rise.
  const engine::Vector2 target = {jumper->transform().position().x + 10, kTopHeight};
  engine::Log::Info("targetHeight  " + std::to_string(h0 + heightStep * jumpKoef) +
                    "  nextCheckPointHeight " + std::to_string(h0 + heightStep));
  SetTargetSwipeDirection();
  StartCoroutine(DoRandomHelperTrick());
  SetInteger(*jumper, "flyState", 1);
  co_yield Rise(jumper, target);
  if (!jumper)
    co_return;
  co_yield nullptr;
  // The top: from here the engine's gravity carries the fall, in a holder. (Bodies do not
  // collide here, so the holder needs no collider, and taps still reach the jumper.)
  SetInteger(*jumper, "flyState", 2);
  jumper->SimulateIdleTalking(false);
  engine::Log::Info("TOP REACHED");
  currentGameType = Scene10_GameType::down;
  engine::GameObject* holder_object = engine::GameObject::Create("FallHolder");
  const engine::Handle<engine::Rigidbody2D> holder =
      holder_object->AddComponent<engine::Rigidbody2D>();
  holder->useAutoMass = true;
  // The holder is placed before the jumper goes under it; moving it afterwards would carry the
  // jumper along and shift the body.
  holder_object->transform().set_position(jumper->BodyMiddle());
  jumper->transform().SetParent(&holder_object->transform());
  // With a take-off height of 12 the fall runs from about 149 down to 7.
  while (jumper && jumper->BodyMiddle().y > h0 - kFallDepth) {
    // True on each frame from the dive point down, so the block repeats with the same values.
    // Switching the swipes off also stops WatchTrick, which could otherwise replace the -2 with -1
    // when the trick's animation ends.
    if (trPointDive && jumper->BodyMiddle().y <= trPointDive->position().y) {
      HideResetRawTask();
      SetInteger(*jumper, "Kulbits", -2);
      bIsSwipeEnabled = false;
      if (auto* box = jumper->gameObject().GetComponent<engine::BoxCollider2D>())
        box->set_enabled(false);
    }
    RefreshTextPoints(jumper->points);
    co_yield nullptr;
  }
  // The water holds what falls into it.
  if (holder) {
    // Both are needed: without gravity alone the holder would keep sinking at its present speed,
    // and with only the speed cleared gravity would pull it down again.
    holder->velocity = {};
    holder->gravityScale = 0;
  }
  co_yield engine::WaitForSeconds(1);
  if (!jumper)
    co_return;
  jumper->StopTalking();
  // The upper bound is not included, so this gives 1 or 2.
  SetInteger(*jumper, "Kulbits", engine::Random::Range(1, 3));
  co_yield engine::WaitForSeconds(1);
  engine::Log::Info("BOTTOM REACHED");
  currentGameType = Scene10_GameType::afterFall;
  co_yield engine::WaitForSeconds(2.5);
  const engine::Handle<engine::GameObject> spot =
      Helpers::Find("AfterFall_" + ToString(jumper->playerType));
  float distance = 0;
  // Moves first and measures afterwards, so at least one step is made. From 2 units away it takes
  // about (2 - 0.15) / 5 = 0.37 s. The handles are tested on both sides of the yield, as either
  // object may go during that frame.
  do {
    if (!holder || !spot)
      break;
    // Keeps the physics from moving the body while its position is set by hand.
    holder->set_isKinematic(true);
    const engine::Vector3 at = holder->transform().position();
    const engine::Vector3 goal = spot->transform().position();
    const engine::Vector3 next =
        engine::MoveTowards({at.x, at.y, 0}, {goal.x, goal.y, 0}, kSwimSpeed * FrameTime());
    holder->transform().set_position(next);
    co_yield nullptr;
    if (!holder || !spot)
      break;
    distance = PlaneDistance(holder->transform().position(), spot->transform().position());
    engine::Log::Info(std::to_string(distance));
  } while (distance > kSwimArrived);
  if (!jumper)
    co_return;
  SetInteger(*jumper, "Kulbits", engine::Random::Range(4, 6));
  // The body is given back to the physics, but its gravityScale is still 0, so it floats at the
  // spot instead of sinking.
  if (holder)
    holder->set_isKinematic(false);
  while (jumper && jumper->TalkDelayed(PhraseAfterFall(*jumper), true))
    co_yield nullptr;
  // Lets Process go on. No yield follows, so the display is cleared and the phase is none before
  // the next turn begins.
  bIsInFlyNow = false;
  if (TextPoints)
    TextPoints->text.clear();
  currentGameType = Scene10_GameType::none;
}

// Eases the jumper towards the target by flySpeed x frame time of the remaining way, fast at first
// and slower near the top. At 50 frames a second that is a tenth: from height 100 the first step
// is 5, the next 4.5.
engine::Routine Scene10::Rise(engine::Handle<PlayerController> jumper, engine::Vector2 target) {
  while (jumper) {
    co_yield nullptr;
    if (!jumper)
      co_return;
    // Swipes count during the rise, so the points may have grown since the last frame.
    RefreshTextPoints(jumper->points);
    const float dt = FrameTime();
    // The body's middle flies towards the target; the feet follow it.
    const engine::Vector3 at = jumper->BodyMiddle();
    const engine::Vector3 step = engine::Lerp(at, {target.x, target.y, 0}, flySpeed * dt) - at;
    PlaceInPlane(jumper->transform(), jumper->transform().position() + step);
    const engine::Vector3 now = jumper->BodyMiddle();
    const engine::Vector3 view = transform().position();
    // At 60 frames a second the factor is 5 x 150 / 60 = 12.5. This relies on Lerp limiting it to
    // 1, which puts the view right on the jumper; the view's own z is kept.
    transform().set_position(engine::Lerp(view, {now.x, now.y, view.z}, flySpeed * 150 * dt));
    // Easing gets ever closer without arriving, so 1 unit below the target, at 149, counts as the
    // top.
    if (now.y >= target.y - 1) {
      SetInteger(*jumper, "flyState", 3);
      if (jumper->animPlayer)
        jumper->animPlayer->Play("top");
      co_return;
    }
  }
}

// Waits until the jumper's x reaches the board's point, then starts the board and the jump
// animation together. Without that point both play at once.
engine::Routine Scene10::Tramplin(engine::Handle<PlayerController> jumper) {
  while (jumper && tTrampPointToAnimTramp &&
         jumper->transform().position().x < tTrampPointToAnimTramp->position().x) {
    co_yield nullptr;
  }
  if (!jumper)
    co_return;
  if (animTramplin)
    animTramplin->Play("tramplin");
  if (jumper->animPlayer)
    jumper->animPlayer->Play("start_jump");
  engine::Log::Info("11");
  co_yield engine::WaitForSeconds(0.1);
  engine::Log::Info("22");
  if (jumper)
    ShoutEnd(*jumper);
}

// Tests the distance before moving, so a holder already at the spot does not move. If the holder
// or the spot is missing, the closing animation is left out as well.
engine::Routine Scene10::SwimAway(engine::Handle<PlayerController> member,
                                  engine::Handle<engine::GameObject> holder, std::string target) {
  const engine::Handle<engine::GameObject> spot = Helpers::Find(target);
  while (holder && spot &&
         PlaneDistance(holder->transform().position(), spot->transform().position()) > kSwimAway) {
    const engine::Vector3 at = holder->transform().position();
    const engine::Vector3 goal = spot->transform().position();
    holder->transform().set_position(
        engine::MoveTowards({at.x, at.y, 0}, {goal.x, goal.y, 0}, kSwimSpeed * FrameTime()));
    co_yield nullptr;
  }
  if (member && holder && spot)
    SetInteger(*member, "Kulbits", engine::Random::Range(4, 6));
}

engine::Routine Scene10::RunShout(engine::Handle<PlayerController> member) {
  while (member && member->WalkCheck())
    co_yield nullptr;
}

// The bounds and null tests below let a scene list fewer splashes than there are members: a
// warning is logged and null returned.
engine::GameObject* Scene10::DropSplash(const PlayerController& member, bool isSwipeDone) {
  int index = 0;
  if (isSwipeDone) {
    switch (member.playerType) {
      case PlayerType::tAmsi:
        index = 2;
        break;
      case PlayerType::ferlo:
        index = 1;
        break;
      case PlayerType::mama:
        index = 3;
        break;
      case PlayerType::pApa:
        index = 4;
        break;
      default:
        return nullptr;
    }
  }
  if (index >= static_cast<int>(list_Splashes.size()) || !list_Splashes[index] || !trSplashPoint) {
    engine::Log::Warning("Scene10: no splash " + std::to_string(index) + " to drop at SplashPoint");
    return nullptr;
  }
  engine::GameObject* splash =
      engine::Instantiate(*list_Splashes[index], trSplashPoint->position(), {});
  // The splash removes itself, so a caller must not keep the returned pointer beyond those 5 s.
  engine::Destroy(splash, 5);
  return splash;
}

// Asks for the line once and does not wait for it, so the run goes on while the jumper shouts.
void Scene10::Shout(PlayerController& jumper) {
  const char* line = nullptr;
  switch (jumper.playerType) {
    case PlayerType::tAmsi:
      line = "kd-118";
      break;
    case PlayerType::ferlo:
      line = "mk-1";
      break;
    case PlayerType::mama:
      line = "mh-2";
      break;
    case PlayerType::pApa:
      line = "m-7";
      break;
    default:
      return;
  }
  jumper.TalkDelayed(line);
}

// Shows the play button locked, lets the girl explain, then unlocks it. It does not end the pause
// itself: JumpGame waits on isTutorialNeed, which the button clears, possibly while the second
// line is still being said.
engine::Routine Scene10::Tutorial(engine::Handle<PlayerController> jumper) {
  if (ButtonPauseTutorial) {
    ButtonPauseTutorial->gameObject().SetActive(true);
    ButtonPauseTutorial->interactable = false;
  }
  if (jumper) {
    jumper->WalkStop(WalkDirection::none);
    // The jumper may still be shouting from the run-up; this cuts it off before the girl speaks.
    jumper->StopTalking();
  }
  co_yield nullptr;
  if (auto* finger = Helpers::Find<engine::Animator>("Finger"))
    finger->Play("Finger");
  while (family.tamsi && family.tamsi->TalkDelayed("kd-114"))
    co_yield nullptr;
  co_yield nullptr;
  if (ButtonPauseTutorial) {
    ButtonPauseTutorial->interactable = true;
    if (auto* face = ButtonPauseTutorial->gameObject().GetComponent<engine::Image>())
      face->sprite = spritePlayButton;
  }
  while (family.tamsi && family.tamsi->TalkDelayed("kd-115"))
    co_yield nullptr;
}

// Clears the flag and restarts the walk in one call. If JumpGame woke up with the walk still
// stopped, it would take the run-up as finished and jump from the tutorial point.
void Scene10::OnPlayButton() {
  isTutorialNeed = false;
  if (currentCharacter)
    currentCharacter->WalkMiddleTo("TrampPointToJump");
  if (engine::GameObject* finger = Helpers::Find("Finger"))
    finger->SetActive(false);
  if (ButtonPauseTutorial)
    ButtonPauseTutorial->gameObject().SetActive(false);
}

}  // namespace Bomsel
