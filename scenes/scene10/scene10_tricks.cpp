// The diving board's swipes and tricks: the recogniser, the tricks with their points, the watch
// that ends a trick with its animation, the arrow task, the helper trick and the flying score.
#include <string>

#include "engine/camera.h"
#include "engine/input.h"
#include "engine/io/preferences.h"
#include "engine/io/resources.h"
#include "engine/log.h"
#include "engine/math/random.h"
#include "engine/objects/clone.h"
#include "engine/physics/physics2d.h"
#include "scenes/scene10/scene10.h"
#include "scenes/scene10/scene10_text.h"
#include "story/menu/age_choice.h"
#include "story/toolkit/pointer.h"

namespace Bomsel {
namespace {

// Trick list entries logged for each kind of input.
constexpr int kRightEntry = 0, kLeftEntry = 1, kUpEntry = 2, kDownEntry = 3, kHitEntry = 4;

}  // namespace

// Input comes before the watch. A trick started in this frame is not taken as ended, because
// animBeenStarted is still false until its state has been seen playing.
void Scene10::Update() {
  if (!bIsSwipeEnabled)
    return;
  DirectionAngleInput();
  WatchTrick();
}

// Follows one press: it stores the start, turns the drag into at most one swipe, and treats a
// release without a swipe as a tap. activeInput means the press has not been used yet.
void Scene10::DirectionAngleInput() {
  const engine::Input& input = engine::Input::Current();
  const engine::Vector2 pointer = input.mousePosition();
  if (input.GetMouseButtonDown(0)) {
    currentPos = pointer;
    activeInput = true;
  }
  if (input.GetMouseButton(0) && activeInput) {
    const SwipeDirection direction = SwipeOf(currentPos, pointer);
    if (direction != SwipeDirection::none) {
      // Without this a longer drag would make a swipe every frame, and the release would count as
      // a tap too.
      activeInput = false;
      switch (direction) {
        case SwipeDirection::right:
          Right();
          break;
        case SwipeDirection::left:
          Left();
          break;
        case SwipeDirection::up:
          Up();
          break;
        default:
          Down();
          break;
      }
    }
  }
  if (input.GetMouseButtonUp(0)) {
    if (activeInput) {
      const engine::Transform* tapped = Pointer::ObjectUnder();
      if (tapped && tapped->gameObject().GetComponent<PlayerController>())
        Hit();
    }
    activeInput = false;
  }
}

// The entry only picks the name to log; which trick is played is drawn in DoTrick.
void Scene10::TrickBy(int entry, SwipeDirection direction) {
  if (entry < static_cast<int>(list_Tricks.size()))
    engine::Log::Info(list_Tricks[entry].trickName);
  DoTrick(direction);
}

void Scene10::Right() {
  TrickBy(kRightEntry, SwipeDirection::right);
}
void Scene10::Left() {
  TrickBy(kLeftEntry, SwipeDirection::left);
}
void Scene10::Up() {
  TrickBy(kUpEntry, SwipeDirection::up);
}
void Scene10::Down() {
  TrickBy(kDownEntry, SwipeDirection::down);
}
// The arrow is one of four real directions while swipes are enabled, so none does not match it: a
// tap plays a trick but earns nothing.
void Scene10::Hit() {
  TrickBy(kHitEntry, SwipeDirection::none);
}

// Starts a random trick unless one is playing; input during a trick is counted in trickCounter and
// otherwise dropped. Points come only with a matching direction: a trick worth 14 takes a jumper
// from 23 to 37.
void Scene10::DoTrick(SwipeDirection direction) {
  ++trickCounter;
  if (currentTrick != kNoTrick || list_Tricks.empty())
    return;
  // The upper bound is not included, so each index is valid; the empty list has been ruled out
  // above.
  currentTrick = engine::Random::Range(0, static_cast<int>(list_Tricks.size()));
  animBeenStarted = false;
  const TrickDescription& trick = list_Tricks[currentTrick];
  if (animCurrentPlayer)
    animCurrentPlayer->SetInteger("Kulbits", trick.id);
  if (direction != targetSwipeDirection)
    return;
  SwipeRawDone();
  TextEffect();
  if (currentCharacter)
    currentCharacter->points += trick.trickPoints;
  StartCoroutine(PushText(trick.trickPoints));
}

// Finds the end of a trick by its animator state. The state changes some time after "Kulbits" is
// set, so the trick is over only once its state has been seen and then left.
void Scene10::WatchTrick() {
  if (currentTrick == kNoTrick || !animCurrentPlayer)
    return;
  const bool playing = animCurrentPlayer->currentStateName() == list_Tricks[currentTrick].trickName;
  if (playing)
    animBeenStarted = true;
  if (!animBeenStarted || playing)
    return;
  animBeenStarted = false;
  if (queueTrick != kNoTrick) {
    currentTrick = queueTrick;
    queueTrick = kNoTrick;
    animCurrentPlayer->SetInteger("Kulbits", list_Tricks[currentTrick].id);
  } else {
    currentTrick = kNoTrick;
    animCurrentPlayer->SetInteger("Kulbits", -1);
  }
  // Only a matched swipe brings a new arrow; after a wrong swipe or a tap the same one stays to be
  // tried again.
  if (isCorrectSwipe)
    SetTargetSwipeDirection();
}

void Scene10::SetTargetSwipeDirection() {
  isCorrectSwipe = false;
  // Stored before the animator is tested, so swipes can be matched even without an arrow on
  // screen.
  targetSwipeDirection = GetRandomSwipe();
  if (!animTaskRaw)
    return;
  animTaskRaw->SetBool("done", false);
  switch (targetSwipeDirection) {
    case SwipeDirection::left:
      animTaskRaw->Play("TaskRawLeft");
      break;
    case SwipeDirection::right:
      animTaskRaw->Play("TaskRawRight");
      break;
    case SwipeDirection::up:
      animTaskRaw->Play("TaskRawUp");
      break;
    default:
      animTaskRaw->Play("TaskRawDown");
      break;
  }
}

SwipeDirection Scene10::GetRandomSwipe() {
  // Gives 1 to 4, each direction equally likely; the same arrow can come twice in a row.
  switch (engine::Random::Range(1, 5)) {
    case 1:
      return SwipeDirection::down;
    case 2:
      return SwipeDirection::left;
    case 3:
      return SwipeDirection::right;
    default:
      return SwipeDirection::up;
  }
}

void Scene10::SwipeRawDone() {
  // WatchTrick reads this at the end of the trick to decide on a new arrow.
  isCorrectSwipe = true;
  if (animTaskRaw)
    animTaskRaw->SetBool("done", true);
}

void Scene10::HideResetRawTask() {
  isCorrectSwipe = false;
  if (!animTaskRaw)
    return;
  animTaskRaw->SetBool("done", false);
  animTaskRaw->Play("TaskRaw");
}

void Scene10::TextEffect() {
  if (!TextPoints)
    return;
  if (auto* animator = TextPoints->gameObject().GetComponent<engine::Animator>())
    animator->Play("TextBloom");
}

// Calls Right directly, past the recogniser, so DoTrick's rules apply: it is dropped while a trick
// plays and scores only if the arrow points right.
engine::Routine Scene10::DoRandomHelperTrick() {
  co_yield engine::WaitForSeconds(3);
  if (engine::Preferences::Current().GetInt(kControlIsHardKey) == 1)
    Right();
}

engine::Routine Scene10::PushText(float points) {
  if (!goSourceText || !currentCharacter)
    co_return;
  const engine::Handle<engine::GameObject> number =
      engine::Instantiate(*goSourceText, currentCharacter->BodyMiddle());
  // The number may be destroyed during this wait, so its handle is tested again afterwards.
  co_yield engine::WaitForEndOfFrame();
  if (!number)
    co_return;
  // Under the view the number moves along with it. Without a display the target is null and the
  // number stays where it is.
  if (auto* flying = number->GetComponent<Scene10_Text>())
    flying->SetPoints(points, &transform(), TextPoints ? &TextPoints->transform() : nullptr);
}

const TrickDescription* Scene10::GetRandomTrick() const {
  if (list_Tricks.empty())
    return nullptr;
  // Points into list_Tricks, so it is valid only until that list is changed.
  return &list_Tricks[engine::Random::Range(0, static_cast<int>(list_Tricks.size()))];
}

}  // namespace Bomsel
