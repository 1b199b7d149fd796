// The diving board level: Mama, Papa, Ferlo and the girl jump from the springboard into the pool
// one after another. Each runs to the board, shouts on the way, springs up to the height 150 and
// falls into the water, swims to a spot and says a line. In the air the child swipes in the
// direction of the arrow on screen: every swipe, and every tap on a character, makes the jumper
// do a trick; a swipe that matches the arrow while no trick plays earns the trick's points,
// which fly to the score display, and once that trick is over a new arrow is shown. The first
// jump stops for a tutorial with a finger and a play button. After the fourth jump a podium
// ranks the family by points, the girl names the winner and the photo opens the next level.
//
// The controller's object is also the view: it follows the jumper. A turn runs none → run
// (run-up, shout, tutorial) → up (take-off and rise; swipes count) → down (the fall under the
// engine's gravity, in a holder that carries a 2D rigid body; swipes end at the dive point) →
// afterFall (under water, the swim, the line) → none. The water holds what falls into it: 5
// units below the take-off height the holder's fall stops and it floats from then on.
//
// Tricks are scene data; each visit of the level gives every trick a new whole number of points
// from 10 to 19. With the stored "controlIsHard" 1 (the younger children) one right swipe is
// made by itself 3 s after each take-off.
//
//   Scene10* level = pool->AddComponent<Scene10>();
//   level->list_Tricks = {{0, "Trick_1", 11}, {0, "Trick_2", 12}, ...};   // at least five
#pragma once

#include <string>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/io/resources.h"
#include "engine/math/math.h"
#include "engine/objects/component.h"
#include "engine/objects/object.h"
#include "engine/objects/text_mesh.h"
#include "engine/objects/transform.h"
#include "engine/time/routine.h"
#include "engine/ui/selectable.h"
#include "scenes/scene10/swipe.h"
#include "story/characters/family.h"
#include "story/characters/player_controller.h"

namespace Bomsel {

enum class Scene10_GameType { none = 0, run = 1, up = 2, down = 3, afterFall = 4 };

struct TrickDescription {
  float trickPoints = 0;
  // The jumper animator's state that plays the trick.
  std::string trickName;
  // The value of the animator's integer "Kulbits" that starts it.
  int id = 0;
  // Not read by the level.
  bool isTrickUsed = false;
};

class Scene10 : public engine::Component {
 public:
  static constexpr float kTopHeight = 150;
  static constexpr float kFallDepth = 5;
  static constexpr int kNoTrick = -1;

  // The four family members, found by their objects' names.
  Family family;
  engine::Handle<PlayerController> currentCharacter;
  Scene10_GameType currentGameType = Scene10_GameType::none;
  bool bIsInFlyNow = false;
  bool bIsSwipeEnabled = false;
  bool isTutorialNeed = false;
  float heightStep = 10;
  float flySpeed = 5;
  float jumpKoef = 1;
  engine::Handle<engine::Transform> tTrampPointToJump, tTrampPointToAnimTramp, trPointDive,
      trTutorialPoint, trSplashPoint;
  // "JoyBase_" and "JoyPoint_": looked up and not used.
  engine::Handle<engine::Transform> tJoyBase, tJoyPoint;
  engine::Handle<engine::TextMesh> TextPoints;
  const engine::ObjectTemplate* goSourceText = nullptr;
  engine::Handle<engine::Animator> animTramplin;
  engine::Handle<engine::Button> ButtonPauseTutorial;
  // The picture the play button shows once it can be pressed.
  std::string spritePlayButton = "playButton";
  // Splash effects (scene data): index 0 for a dive without a matched swipe, then one a member.
  std::vector<const engine::ObjectTemplate*> list_Splashes;
  // Whether the stored "controlIsHard" is 0 (the older age), set at start; the helper trick reads
  // the store itself.
  bool controlIsHard = false;

  std::vector<TrickDescription> list_Tricks;
  engine::Handle<engine::Animator> animTaskRaw;
  SwipeDirection targetSwipeDirection = SwipeDirection::none;
  bool isCorrectSwipe = false;
  int trickCounter = 0;
  // Indexes into list_Tricks; kNoTrick for none.
  int currentTrick = kNoTrick;
  int queueTrick = kNoTrick;
  bool animBeenStarted = false;
  engine::Vector2 currentPos;
  bool activeInput = false;
  engine::Handle<engine::Animator> animCurrentPlayer;

  // The swipe recogniser, one frame of it.
  void DirectionAngleInput();
  // A recognised swipe or a tap on a character: a trick, with points when it matches the arrow.
  void Right();
  void Left();
  void Up();
  void Down();
  void Hit();
  void DoTrick(SwipeDirection direction);
  // One frame of watching the current trick's animation.
  void WatchTrick();
  // A new arrow, drawn at random.
  void SetTargetSwipeDirection();
  static SwipeDirection GetRandomSwipe();
  void SwipeRawDone();
  void HideResetRawTask();
  void TextEffect();
  void RefreshTextPoints(float points);
  // The points of each place on the podium, best first, and the winner: the girl unless
  // another has strictly more, the first in the engine's order on a tie between others.
  PlayerController* Winner() const;
  static std::string PhraseAfterFall(const PlayerController& jumper);
  static std::string GetPhraseWinnerName(const PlayerController& winner);

  // Swim, shout and splash steps that the turns do not use (a turn swims and shouts its own
  // way):
  // Swims the holder to the object named `target` at 5 units a second in the plane, until within
  // 0.005, then the member's "Kulbits" becomes 4 or 5 at random.
  engine::Routine SwimAway(engine::Handle<PlayerController> member,
                           engine::Handle<engine::GameObject> holder, std::string target);
  // Waits frame by frame while the member walks.
  static engine::Routine RunShout(engine::Handle<PlayerController> member);
  // A splash at "SplashPoint", gone 5 s later: the plain one (0) for a dive without a matched
  // swipe, else the member's own (the girl 2, the boy 1, Mama 3, Papa 4; none for others).
  engine::GameObject* DropSplash(const PlayerController& member, bool isSwipeDone);
  // The end of the run-up's shout: nothing to do.
  void ShoutEnd(PlayerController&) {}
  // A random trick of the list; null for an empty list.
  const TrickDescription* GetRandomTrick() const;
  static float RadToDegree(float r) { return r * 180 / 3.1415927f; }

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
  void LateUpdate() override;

 private:
  engine::Routine Process();
  engine::Routine JumpGame(engine::Handle<PlayerController> jumper);
  engine::Routine Rise(engine::Handle<PlayerController> jumper, engine::Vector2 target);
  engine::Routine Tramplin(engine::Handle<PlayerController> jumper);
  engine::Routine Tutorial(engine::Handle<PlayerController> jumper);
  engine::Routine DoRandomHelperTrick();
  engine::Routine PushText(float points);
  engine::Routine Say(std::string line);
  void Shout(PlayerController& jumper);
  void Podium();
  void OnPlayButton();
  void TrickBy(int entry, SwipeDirection direction);
};

}  // namespace Bomsel
