/*
 * Plays small drag games with a simulated pointer and checks which outcomes are reported and when,
 * and how pieces glide, scale, turn and change their drawing order. A test places pieces and
 * slots, matched by number, starts the game with a count of correct drops to reach, then drags or
 * taps. RecordingGame subscribes to the outcome events and stamps each with the time in tenths of
 * a second, which at ten frames a second is the frame number. Most expected stamps can thus be
 * found by counting ticks from the start.
 */
#include "story/drag/drag_game.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/input.h"
#include "engine/objects/game_object.h"
#include "engine/objects/sprite_renderer.h"
#include "engine/physics/collider2d.h"
#include "engine/time/time.h"
#include "story/toolkit/static_params.h"
#include "tests/story/pointer_fixture.h"

namespace Bomsel::StoryTests {
namespace {

// A drag scene as the game's are made: it calls one control style each frame and records every
// outcome with the game time it came at.
class RecordingGame : public DragGame {
 public:
  // Picks tap control over dragging; tests set it before the game starts.
  bool easy = false;
  std::vector<std::string> heard;

 protected:
  // A drop on a slot, right or wrong, brings both piece and slot; a piece without a matching slot
  // is reported with no arguments.
  void OnEnable() override {
    OnDropCorrect += engine::Callback<DropCorrect>(this, &RecordingGame::Correct);
    OnDropWrong += engine::Callback<DropCorrect>(this, &RecordingGame::Wrong);
    OnDropWrongNoPar += engine::Callback<DropWrong>(this, &RecordingGame::NoTarget);
    OnReturnedBack += engine::Callback<dDropReturnedBack>(this, &RecordingGame::Back);
    OnGameFinished += engine::Callback<GameFinished>(this, &RecordingGame::Over);
    OnHelperFirst += engine::Callback<delHelper>(this, &RecordingGame::First);
    OnHelperSecond += engine::Callback<delHelper>(this, &RecordingGame::Second);
  }
  void Update() override { easy ? UpdateEasy() : UpdateHard(); }

 private:
  void Hear(const std::string& what) {
    // Rounded because the time is fractional: about 1.1 s is written as "11".
    heard.push_back(what + " " + std::to_string(std::lround(engine::Time::time() * 10)));
  }
  void Correct(DragGame_Child& piece, DragGame_Parent& slot) {
    Hear("correct " + piece.name() + ">" + slot.name());
  }
  void Wrong(DragGame_Child& piece, DragGame_Parent& slot) {
    Hear("wrong " + piece.name() + ">" + slot.name());
  }
  void NoTarget() { Hear("no target"); }
  void Back(DragGame_Child& piece) { Hear("back " + piece.name()); }
  void Over() { Hear("finished"); }
  void First() { Hear("first"); }
  void Second() { Hear("second"); }
};

class DragGameTest : public PointerTest {
 protected:
  void SetUp() override {
    PointerTest::SetUp();
    game_ = engine::GameObject::Create("Scene")->AddComponent<RecordingGame>();
  }

  // A piece at `at` with a sprite at order 3 on "up1" and an inactive child sprite at order 5.
  DragGame_Child* Piece(const char* name, int number, engine::Vector2 at) {
    engine::GameObject* go = engine::GameObject::Create(name);
    go->transform().localPosition = {at.x, at.y, 0};
    go->AddComponent<engine::BoxCollider2D>();
    auto* sprite = go->AddComponent<engine::SpriteRenderer>();
    sprite->sortingOrder = 3;
    sprite->sortingLayerName = "up1";
    engine::GameObject* shadow = engine::GameObject::Create("Shadow");
    shadow->transform().SetParent(&go->transform(), false);
    shadow->AddComponent<engine::SpriteRenderer>()->sortingOrder = 5;
    // Inactive on purpose: the tests check that the piece lifts and restores the order of a hidden
    // sprite too.
    shadow->SetActive(false);
    // Added after the collider and both sprites, so that the piece finds them in place when it
    // wakes.
    auto* piece = go->AddComponent<DragGame_Child>();
    piece->number = number;
    return piece;
  }
  DragGame_Parent* Slot(const char* name, int number, engine::Vector2 at) {
    engine::GameObject* go = engine::GameObject::Create(name);
    go->transform().localPosition = {at.x, at.y, 0};
    // The box reaches one unit each way from `at`, so slots in a test have to stand further apart
    // than that.
    go->AddComponent<engine::BoxCollider2D>()->size = {2, 2};
    auto* slot = go->AddComponent<DragGame_Parent>();
    slot->number = number;
    return slot;
  }
  void Start(int parts) {
    Tick();  // the pieces' first frame
    // `parts` is the number of correct drops that ends the game. The other two values are the
    // filter by name, switched off here.
    game_->OverrideLevelParams(parts, false, "");
    game_->StartGame();
  }

  // Presses at `from` (one frame), holds while moving to `to` for `frames` frames, then lets go
  // there (one frame more).
  void Drag(engine::Vector2 from, engine::Vector2 to, int frames = 8) {
    // Takes frames + 2 ticks, ten by default; the stamps expected in the tests depend on it.
    engine().input().PointerDown(engine::Input::kMousePointer, ScreenOf(from));
    Tick();
    engine().input().PointerMove(engine::Input::kMousePointer, ScreenOf(to));
    Tick(frames);
    engine().input().PointerUp(engine::Input::kMousePointer, ScreenOf(to));
    Tick();
  }
  // Down for one frame, up the next.
  void Tap(engine::Vector2 at) {
    engine().input().Tap(ScreenOf(at));
    Tick(2);
  }
  static std::vector<int> Orders(const DragGame_Child& piece) {
    // The piece's own sprite comes first, then the child's, as in {3, 5}.
    std::vector<int> orders;
    for (const auto& params : piece.list_orderParams)
      orders.push_back(params.currentSprite->sortingOrder);
    return orders;
  }
  static bool ColliderOn(const DragGame_Child& piece) {
    return piece.gameObject().GetComponent<engine::BoxCollider2D>()->enabled();
  }

  RecordingGame* game_ = nullptr;
};

TEST_F(DragGameTest, AWrongDropGlidesHomeAndTheRightOneIsPlacedAndFinishesTheGame) {
  DragGame_Child* cup = Piece("Cup", 1, {-4, 0});
  Slot("Shelf", 1, {4, 0});
  Slot("Table", 2, {0, 3});
  Start(1);
  ASSERT_EQ(Orders(*cup), (std::vector<int>{3, 5}));

  // Carried over the wrong target: lifted above the rest, let go, judged at once.
  engine().input().PointerDown(engine::Input::kMousePointer, ScreenOf({-4, 0}));
  Tick();
  EXPECT_EQ(cup->currentState, DragGame_Child_State::drag);
  EXPECT_FALSE(ColliderOn(*cup));
  // Lifting adds 100 to each order, so the piece rises above the rest and its sprites keep their
  // order among themselves.
  EXPECT_EQ(Orders(*cup), (std::vector<int>{103, 105}));
  EXPECT_TRUE(log.Contains("defaultState"));
  engine().input().PointerMove(engine::Input::kMousePointer, ScreenOf({0, 3}));
  Tick(8);
  // The tolerance allows for the piece still trailing slightly behind the pointer.
  EXPECT_NEAR(cup->transform().position().y, 3, 0.05);
  engine().input().PointerUp(engine::Input::kMousePointer, ScreenOf({0, 3}));
  Tick();  // the release: frame 11
  // One frame in Start, one for the press, eight carried and one for the release make 11.
  EXPECT_EQ(game_->heard, (std::vector<std::string>{"wrong Cup>Table 11"}));
  EXPECT_TRUE(log.Contains("dropWrong"));
  EXPECT_EQ(cup->currentState, DragGame_Child_State::dropWrong);
  EXPECT_TRUE(ColliderOn(*cup));
  EXPECT_TRUE(cup->busyBack);

  // Home at half the remaining way a step, the release frame's end being a step too; back once
  // within 0.05, with its own orders again.
  Tick(5);
  EXPECT_EQ(game_->heard.size(), 1u);
  // The way home from (0, 3) to (-4, 0) is 5 units. The release frame leaves 2.5, five more leave
  // 0.078 and this one 0.039, under 0.05, so it is back at frame 17.
  Tick();
  EXPECT_EQ(game_->heard.back(), "back Cup 17");
  EXPECT_EQ(cup->currentState, DragGame_Child_State::defaultState);
  EXPECT_FALSE(cup->busyBack);
  EXPECT_LE((cup->transform().position() - engine::Vector3{-4, 0, 0}).magnitude(), 0.05);
  EXPECT_EQ(Orders(*cup), (std::vector<int>{3, 5}));

  // Onto the right target: placed, gliding on; finished in the next control frame, once.
  game_->heard.clear();
  // Pressed where the piece really is, as it may have stopped up to 0.05 short of home. Ten frames
  // after 17 give the 27.
  Drag({cup->transform().position().x, 0}, {4, 0});  // released at frame 27
  EXPECT_EQ(game_->heard, (std::vector<std::string>{"correct Cup>Shelf 27"}));
  EXPECT_TRUE(cup->placed);
  EXPECT_EQ(cup->currentState, DragGame_Child_State::dropCorrect);
  EXPECT_EQ(game_->partsLeft, 0);
  EXPECT_TRUE(log.Contains("222"));
  Tick(20);
  // The long wait shows that the end is reported a single time, one frame after the drop.
  EXPECT_EQ(game_->heard, (std::vector<std::string>{"correct Cup>Shelf 27", "finished 28"}));
  EXPECT_FALSE(game_->game);
  EXPECT_LE((cup->transform().position() - engine::Vector3{4, 0, 0}).magnitude(), 0.005);
  EXPECT_EQ(Orders(*cup), (std::vector<int>{3, 5}));
  // The collider stays off once placed, unlike after a wrong drop.
  EXPECT_FALSE(ColliderOn(*cup));
}

TEST_F(DragGameTest, ReleasedOverNothingItOnlyComesBackAndCannotBeTakenOnTheWay) {
  DragGame_Child* cup = Piece("Cup", 1, {-4, 0});
  Slot("Shelf", 1, {4, 0});
  Start(1);
  Drag({-4, 0}, {-4, -3});
  // A release away from any slot is not a wrong drop, so nothing is reported until the piece is
  // home.
  EXPECT_TRUE(game_->heard.empty());
  ASSERT_TRUE(cup->busyBack);

  // A press on it while it glides home takes nothing.
  engine().input().PointerDown(
      engine::Input::kMousePointer,
      ScreenOf({cup->transform().position().x, cup->transform().position().y}));
  Tick();
  // The press is on the piece itself, and its glide home is what keeps it from being taken.
  EXPECT_FALSE(game_->hit);
  EXPECT_NE(cup->currentState, DragGame_Child_State::drag);
  engine().input().PointerUp(engine::Input::kMousePointer, ScreenOf({-4, 0}));
  // The glide is 3 units long, and six halvings bring it to 0.047, so ten frames are enough.
  Tick(10);
  EXPECT_EQ(game_->heard.size(), 1u);
  // A test for the beginning of the text; it leaves the time stamp open.
  EXPECT_EQ(game_->heard[0].rfind("back Cup", 0), 0u);
  EXPECT_EQ(cup->currentState, DragGame_Child_State::defaultState);
}

TEST_F(DragGameTest, APlacedPieceCannotBeTakenAgain) {
  DragGame_Child* cup = Piece("Cup", 1, {-4, 0});
  Piece("Jug", 2, {-4, -3});
  Slot("Shelf", 1, {4, 0});
  // Two parts and one placed piece keep the game running, so the refusal below cannot come from
  // the game being over.
  Start(2);
  Drag({-4, 0}, {4, 0});
  Tick(20);
  game_->heard.clear();
  // Pressed on the slot where the cup now lies and pulled away: no hit, no event, no movement.
  Drag({4, 0}, {-2, 2});
  EXPECT_FALSE(game_->hit);
  EXPECT_TRUE(cup->placed);
  EXPECT_TRUE(game_->heard.empty());
  EXPECT_LE((cup->transform().position() - engine::Vector3{4, 0, 0}).magnitude(), 0.005);
}

TEST_F(DragGameTest, TapControlSendsAPieceToTheFirstTargetWithItsNumber) {
  DragGame_Child* cup = Piece("Cup", 1, {-4, 0});
  DragGame_Child* odd = Piece("Odd", 7, {-4, -3});
  Slot("Shelf", 1, {4, 0});
  // A second slot with the same number, so that the test can tell which of the two is taken.
  Slot("Shelf (1)", 1, {4, 3});
  game_->easy = true;
  Start(1);

  Tap({-4, -3});  // no target has 7: the piece stays
  // Start takes frame 1 and the press is frame 2. A tap lasts two frames, so the next press is
  // frame 4.
  EXPECT_EQ(game_->heard, (std::vector<std::string>{"no target 2"}));
  EXPECT_FALSE(odd->placed);
  EXPECT_TRUE(ColliderOn(*odd));

  Tap({-4, 0});  // placed at once, the end in the next control frame
  EXPECT_EQ(game_->heard,
            (std::vector<std::string>{"no target 2", "correct Cup>Shelf 4", "finished 5"}));
  // Still gliding to the slot, so still at the lifted orders; its own come back on arrival.
  EXPECT_EQ(Orders(*cup), (std::vector<int>{103, 105}));
  Tick(20);
  EXPECT_LE((cup->transform().position() - engine::Vector3{4, 0, 0}).magnitude(), 0.005);
  EXPECT_EQ(Orders(*cup), (std::vector<int>{3, 5}));
}

TEST_F(DragGameTest, TapControlWarnsWhenNobodyHearsTheEnd) {
  Piece("Cup", 1, {-4, 0});
  Slot("Shelf", 1, {4, 0});
  game_->easy = true;
  Start(1);
  // Removes the subscription the game made when it was enabled. The game still ends, with one
  // warning in the log in place of the event.
  DragGame::OnGameFinished.Clear();
  Tap({-4, 0});
  Tick(3);
  EXPECT_FALSE(game_->game);
  EXPECT_EQ(log.Count("OnGameFinished event has no subscribers"), 1);
}

TEST_F(DragGameTest, PiecesByNameAreOnlyThoseWhoseNameHoldsTheMark) {
  Piece("Stone", 1, {-4, 0});
  DragGame_Child* coin = Piece("Coin_5", 1, {-4, -3});
  Slot("Till", 1, {4, 0});
  game_->easy = true;
  Tick();
  // With the filter on, "Stone" is no piece of this game although its number fits the slot:
  // tapping it does not even report a missing target.
  game_->OverrideLevelParams(2, true, "Coin");
  game_->StartGame();
  Tap({-4, 0});
  EXPECT_TRUE(game_->heard.empty());
  Tap({-4, -3});
  EXPECT_TRUE(coin->placed);
  // Two parts were asked for and one has been placed.
  EXPECT_EQ(game_->partsLeft, 1);
}

TEST_F(DragGameTest, ACountBelowZeroStopsEveryControlFrame) {
  DragGame_Child* cup = Piece("Cup", 1, {-4, 0});
  Slot("Shelf", 1, {4, 0});
  // The game counts as started, yet with -1 parts a drag that would otherwise be correct changes
  // nothing.
  Start(-1);
  Drag({-4, 0}, {4, 0});
  Tick(5);
  EXPECT_TRUE(game_->game);
  EXPECT_FALSE(cup->placed);
  EXPECT_TRUE(game_->heard.empty());
}

TEST_F(DragGameTest, HelperPromptsTakeTurnsAndACorrectDropRestartsTheCount) {
  Piece("Cup", 1, {-4, 0});
  Piece("Jug", 2, {-4, -3});
  Slot("Shelf", 1, {4, 0});
  game_->easy = true;
  Start(2);  // at 0.1 s
  Tick(60);  // to 6.1 s
  // The prompts come 5 s apart: started at 0.1 s, the first is heard at 5.1 s.
  EXPECT_EQ(game_->heard, (std::vector<std::string>{"first 51"}));
  game_->heard.clear();
  Tap({-4, 0});  // placed at 6.2 s
  Tick(160);     // to 22.2 s
  // The drop at 6.2 s starts the count afresh, with the first prompt again: 11.2, 16.2 and 21.2 s.
  // Without the restart the second would have come at 10.1 s.
  EXPECT_EQ(game_->heard, (std::vector<std::string>{"correct Cup>Shelf 62", "first 112",
                                                    "second 162", "first 212"}));
}

// The loop restarted by the last drop still gives its pair of prompts, then ends.
TEST_F(DragGameTest, ThePromptsEndAfterAPairOnceTheGameIsOver) {
  Piece("Cup", 1, {-4, 0});
  Slot("Shelf", 1, {4, 0});
  game_->easy = true;
  Tick();
  // Set before StartGame, so that the 2 s already hold for the first prompt, at 2.1 s.
  game_->OverrideHelperDelay(2);
  game_->OverrideLevelParams(1, false, "");
  game_->StartGame();  // at 0.1 s
  Tick(20);
  EXPECT_EQ(game_->heard, (std::vector<std::string>{"first 21"}));
  game_->heard.clear();
  Tap({-4, 0});  // placed at 2.2 s, the game over at 2.3 s
  // Ten seconds, long enough for a further prompt at 8.2 s to be heard if the loop went on after
  // its pair.
  Tick(100);
  EXPECT_EQ(game_->heard, (std::vector<std::string>{"correct Cup>Shelf 22", "finished 23",
                                                    "first 42", "second 62"}));
}

TEST_F(DragGameTest, APieceEasesToTheSizeOfItsState) {
  DragGame_Child* cup = Piece("Cup", 1, {-4, 0});
  // Scaling has to be switched on for a piece; the two sizes are for carrying and for the end
  // place.
  cup->isNeedChangeSize = true;
  cup->size_Drag = 1.5f;
  cup->size_End = 0.5f;
  Slot("Shelf", 1, {4, 0});
  Start(1);
  EXPECT_FLOAT_EQ(cup->size_CurrentTarget, 1);
  engine().input().PointerDown(engine::Input::kMousePointer, ScreenOf({-4, 0}));
  Tick();
  EXPECT_FLOAT_EQ(cup->size_CurrentTarget, 1.5f);
  Tick();  // a fifth of the way a frame at 10 frames a second
  // The press frame is the first step, to 1.1, and this the second: 1.1 + 0.4 x 0.2 = 1.18.
  EXPECT_NEAR(cup->transform().localScale.x, 1 + 0.5 * (1 - 0.8 * 0.8), 1e-4);
  EXPECT_FLOAT_EQ(cup->transform().localScale.y, cup->transform().localScale.x);
  engine().input().PointerMove(engine::Input::kMousePointer, ScreenOf({4, 0}));
  Tick(8);
  engine().input().PointerUp(engine::Input::kMousePointer, ScreenOf({4, 0}));
  // Each frame leaves 0.8 of the difference, so after 40 frames about 0.0001 of it remains, well
  // within the tolerance.
  Tick(40);
  EXPECT_NEAR(cup->transform().localScale.x, 0.5, 1e-3);
}

// On a correct drop a piece that turns with its target eases to the target's rotation.
TEST_F(DragGameTest, APieceThatTurnsWithItsTargetEndsAtTheTargetsRotation) {
  DragGame_Child* card = Piece("Card", 1, {-4, 0});
  card->isNeedChangeRotate = true;
  Slot("Frame", 1, {4, 0})->transform().localEulerAngles = {0, 0, 90};
  game_->easy = true;
  Start(1);
  Tap({-4, 0});
  const float turning = card->transform().localEulerAngles.z;
  // Between the two angles just after the tap: the turn has begun but does not jump to its end.
  EXPECT_GT(turning, 0);
  EXPECT_LT(turning, 90);
  Tick(100);
  EXPECT_NEAR(card->transform().localEulerAngles.z, 90, 0.2);
}

// The toolkit's glide home halves the way each frame and ends within 0.05 of the piece's first
// place: 8 units take eight halvings, the end is seen at the next step.
TEST_F(DragGameTest, TheToolkitsGlideHomeFreesThePieceAndDrawsItAtOrderOne) {
  DragGame_Child* cup = Piece("Cup", 1, {-4, 0});
  // In its first frame the piece stands at -4, the place it is later brought back to; moving it
  // before that would change its home.
  Tick();
  cup->transform().localPosition = {4, 0, 0};
  // Set by hand, so that the check below shows the glide clearing it.
  cup->placed = true;
  game_->StartCoroutine(StaticParams::MoveBack(&cup->transform()));
  EXPECT_FALSE(cup->placed);
  EXPECT_TRUE(cup->busyBack);
  // No tick has passed: a coroutine runs its first step as it is started.
  EXPECT_NEAR(cup->transform().position().x, 0, 1e-4) << "half way in the first step";
  Tick(7);
  // Eight halvings of 8 units leave 8/256 = 0.031. That is within 0.05, but the piece stays busy
  // until the next step finds it so.
  EXPECT_NEAR(cup->transform().position().x, -4 + 8.0f / 256, 1e-4);
  EXPECT_TRUE(cup->busyBack);
  Tick();
  EXPECT_FALSE(cup->busyBack);
  // This glide sets order 1, not the piece's own 3, and leaves the child's sprite alone.
  EXPECT_EQ(cup->gameObject().GetComponent<engine::SpriteRenderer>()->sortingOrder, 1);
  EXPECT_EQ(Orders(*cup)[1], 5) << "only its own sprite";

  Slot("Shelf", 1, {4, 0});
  // A slot carries no DragGame_Child, so the call ends in a log line.
  game_->StartCoroutine(StaticParams::MoveBack(&engine::GameObject::Find("Shelf")->transform()));
  EXPECT_TRUE(log.Contains("Shelf is no drag piece to move back"));
}

// A family member's sprites, the second inactive.
void Family(const char* name) {
  engine::GameObject* member = engine::GameObject::Create(name);
  member->AddComponent<engine::SpriteRenderer>()->sortingOrder = 1;
  engine::GameObject* arm = engine::GameObject::Create("arm");
  arm->transform().SetParent(&member->transform(), false);
  arm->AddComponent<engine::SpriteRenderer>()->sortingOrder = 2;
  arm->SetActive(false);
}

// `true` takes in inactive children as well, so the hidden arm is listed after its parent.
std::vector<std::string> LayersAndOrders(const char* name) {
  std::vector<std::string> seen;
  for (const auto* sprite :
       engine::GameObject::Find(name)->GetComponentsInChildren<engine::SpriteRenderer>(true))
    seen.push_back(sprite->sortingLayerName + " " + std::to_string(sprite->sortingOrder));
  return seen;
}

class OwnFirstFrameGame : public DragGame {
 protected:
  // Empty, so that the base's sorting of the family does not run for this game.
  void Start() override {}
};

TEST_F(DragGameTest, TheBasesFirstFrameSortsTheFamilyUnlessTheSceneHasItsOwn) {
  for (const char* name : {"Tamsi", "Ferlo", "Bomsel_mama", "Bomsel_papa"})
    Family(name);
  // RecordingGame has no Start of its own, so the base's runs in this frame.
  Tick();
  EXPECT_EQ(LayersAndOrders("Tamsi"), (std::vector<std::string>{"up4 1", "up4 2"}));
  // Only this member's orders move, by 20: 1 becomes 21 and 2 becomes 22. The others just get
  // their layer.
  EXPECT_EQ(LayersAndOrders("Ferlo"), (std::vector<std::string>{"up5 21", "up5 22"}));
  EXPECT_EQ(LayersAndOrders("Bomsel_mama"), (std::vector<std::string>{"up2 1", "up2 2"}));
  EXPECT_EQ(LayersAndOrders("Bomsel_papa"), (std::vector<std::string>{"up1 1", "up1 2"}));

  engine::GameObject::Create("Shop")->AddComponent<OwnFirstFrameGame>();
  Tick();
  // The orders tell whether the sorting ran again: adding 20 once more would give 41 and 42.
  EXPECT_EQ(LayersAndOrders("Ferlo"), (std::vector<std::string>{"up5 21", "up5 22"}))
      << "a scene's own first frame replaces the base's";
}

}  // namespace
}  // namespace Bomsel::StoryTests
