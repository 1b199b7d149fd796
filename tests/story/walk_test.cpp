/*
 * Checks how a character walks, turns, scales, makes footsteps and plays its states. Walk sets a
 * target, each Tick of 0.1 s moves the character towards it, and WalkCheck tells whether it is
 * still under way. At the default speed of 4.5 a frame covers 0.45 units, which is why many
 * targets are multiples of 0.45. Facing is the angle about y: 0 looks right and 180 looks left.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/math/random.h"
#include "story/toolkit/static_params.h"
#include "tests/story/character_fixture.h"

namespace Bomsel::StoryTests {
namespace {

class WalkTest : public CharacterTest {
 protected:
  void SetUp() override {
    CharacterTest::SetUp();
    Tick();
  }
};

TEST_F(WalkTest, AWalkArrivesExactlyOnItsPointInTheFrameItsTimeIsUp) {
  PlayerController* tamsi = MakeCharacter("Tamsi", {0, 0});
  // A depth other than the point's own shows that arrival also sets z: the position ends at z = 0.
  tamsi->transform().localPosition.z = 2;
  MakePoint("Point_door", {-10, 0});
  EXPECT_EQ(tamsi->walkSpeed, 4.5f);
  // A step of 0.5 adds up without rounding, so the arrival frame is exact.
  tamsi->walkSpeed = 5;
  // The turn happens inside this call, before any tick moves the character.
  tamsi->Walk("Point_door");
  EXPECT_EQ(Facing(tamsi), 180) << "faces the point on the left";

  // 10 units at 5 a second: 2 s, 20 frames of 0.1 s.
  Tick(19);
  EXPECT_TRUE(tamsi->WalkCheck());
  EXPECT_TRUE(Bool(tamsi, "Walk"));
  EXPECT_EQ(tamsi->animPlayer->currentStateName(), "Walk");
  Tick();
  EXPECT_FALSE(tamsi->WalkCheck());
  EXPECT_FALSE(Bool(tamsi, "Walk"));
  EXPECT_EQ(tamsi->transform().position(), (engine::Vector3{-10, 0, 0}));
}

TEST_F(WalkTest, QueuedPointsArePassedWithoutAStopTurningTowardsEachNext) {
  PlayerController* ferlo = MakeCharacter("Ferlo", {0, 0}, PlayerType::ferlo);
  MakePoint("A", {0.9f, 0});
  MakePoint("B", {0.45f, 0});
  MakePoint("C", {0.45f, 0.9f});
  ferlo->Walk("A");
  ferlo->WalkAddQueue("B");
  ferlo->WalkAddQueue("C");
  // The defaulted comparison lets whole vectors of steps be compared, so one check covers both the
  // walking flag and the facing in each frame.
  struct Step {
    bool walking;
    float facing;
    bool operator==(const Step&) const = default;
  };
  std::vector<Step> steps;
  for (int i = 0; i < 6; ++i) {
    // At 0.45 a frame, A at x = 0.9 takes 2 frames, B one more, and C, 0.9 above B, another 2. The
    // walk is therefore over in the 5th frame, and the 6th shows that nothing starts again.
    Tick();
    steps.push_back({ferlo->WalkCheck(), Facing(ferlo)});
  }
  // A reached in the 2nd frame (turn left for B), B in the 3rd (C is not to the right: left).
  EXPECT_EQ(steps,
            (std::vector<Step>{
                {true, 0}, {true, 180}, {true, 180}, {true, 180}, {false, 180}, {false, 180}}));
  EXPECT_EQ(ferlo->transform().position(), (engine::Vector3{0.45f, 0.9f, 0}));
}

TEST_F(WalkTest, AQueueWaitsForAWalkAndTheNextWalkThrowsItAway) {
  PlayerController* mama = MakeCharacter("Bomsel_mama", {0, 0}, PlayerType::mama);
  MakePoint("A", {0.45f, 0});
  MakePoint("B", {5, 5});
  // Queueing does not set a character in motion: B stays in the list until a walk is under way.
  mama->WalkAddQueue("B");
  Tick(3);
  EXPECT_FALSE(mama->WalkCheck());
  EXPECT_EQ(mama->transform().position(), (engine::Vector3{0, 0, 0}));
  mama->Walk("A");
  EXPECT_TRUE(mama->list_WalkQueue.empty());
  // A is one frame away. Had B stayed in the queue, the character would still be walking after
  // this tick.
  Tick();
  EXPECT_FALSE(mama->WalkCheck());
}

TEST_F(WalkTest, AScaledWalkChangesTheSizeOverTheDistanceAndTheNextWalkReturnsAtThatRate) {
  PlayerController* papa = MakeCharacter("Bomsel_papa", {0, 0}, PlayerType::pApa);
  MakePoint("Far", {4, 0});
  MakePoint("Home", {0, 0});
  papa->Walk("Far", 0.5f);
  // 1/4 of the size a second: 0.025 a frame; arrival after 9 frames (4.05 >= 4).
  Tick(9);
  EXPECT_FALSE(papa->WalkCheck());
  // 9 frames of 0.025 take 0.225 off the starting size of 1.
  EXPECT_NEAR(papa->transform().localScale.x, 0.775f, 1e-5f);
  EXPECT_NEAR(papa->transform().localScale.y, 0.775f, 1e-5f);
  EXPECT_EQ(papa->transform().localScale.z, 0) << "a walking character is flat";
  Tick(5);
  EXPECT_NEAR(papa->transform().localScale.x, 0.775f, 1e-5f) << "only a walk changes the size";

  papa->Walk("Home");
  // The size grows back at the same 0.025 a frame: 0.775 + 2 * 0.025 = 0.825.
  Tick(2);
  EXPECT_NEAR(papa->transform().localScale.x, 0.825f, 1e-5f);
}

TEST_F(WalkTest, AFlatCharactersChildrenKeepFiniteValues) {
  PlayerController* tamsi = MakeCharacter("Tamsi", {1, 1});
  tamsi->Walk(engine::Vector2{2, 1});
  Tick();
  ASSERT_EQ(tamsi->transform().localScale.z, 0);

  engine::GameObject* hat = engine::GameObject::Create("Hat");
  hat->transform().localPosition = {1, 2, 3};
  // Keeping the world position means converting it into the parent's space. With the parent's z
  // scale at 0, a plain division would give infinity or NaN, and that would spread to whatever is
  // computed from the child.
  hat->transform().SetParent(&tamsi->transform(), /*world_position_stays=*/true);
  hat->transform().set_position({1.5f, 2, 4});
  const engine::Vector3 local = hat->transform().localPosition;
  const engine::Vector3 scale = hat->transform().localScale;
  for (float value : {local.x, local.y, local.z, scale.x, scale.y, scale.z})
    EXPECT_TRUE(std::isfinite(value));
}

TEST_F(WalkTest, AStopFacesAsToldAndInverseTurnsAround) {
  PlayerController* tamsi = MakeCharacter("Tamsi", {0, 0});
  struct Case {
    WalkDirection direction;
    float before;
    float after;
  };
  for (const Case& c : {Case{WalkDirection::left, 0, 180}, Case{WalkDirection::right, 180, 0},
                        Case{WalkDirection::none, 180, 180}, Case{WalkDirection::inverse, 0, 180},
                        Case{WalkDirection::inverse, 180, 0}}) {
    tamsi->Walk(5.0f);
    // Set after Walk, because starting a walk turns the character towards its target and would
    // overwrite the facing the case begins from.
    tamsi->transform().localEulerAngles.y = c.before;
    Tick();
    tamsi->WalkStop(c.direction);
    EXPECT_EQ(Facing(tamsi), c.after) << static_cast<int>(c.direction) << " from " << c.before;
    EXPECT_FALSE(tamsi->WalkCheck());
    EXPECT_FALSE(Bool(tamsi, "Walk"));
  }
}

TEST_F(WalkTest, ARunLeavesItsOwnBoolOnAndAMissingPointChangesNothing) {
  PlayerController* ferlo = MakeCharacter("Ferlo", {0, 0}, PlayerType::ferlo);
  ferlo->WalkSetWalkAnimType(WalkAnimType::Run);
  // 0.9 units take two frames: the first tick leaves the run half done, so the failed call below
  // meets a walk still under way.
  ferlo->Walk(engine::Vector2{-0.9f, 0});
  Tick();
  EXPECT_TRUE(Bool(ferlo, "Run"));
  EXPECT_FALSE(Bool(ferlo, "Walk"));

  ferlo->Walk("Nowhere");
  EXPECT_TRUE(ferlo->WalkCheck()) << "the walk under way goes on";
  EXPECT_TRUE(log.Contains("PlayerController: Ferlo finds no active point \"Nowhere\""));
  Tick();
  EXPECT_FALSE(ferlo->WalkCheck());
  // Arrival clears the bool of the chosen walk type, not just "Walk".
  EXPECT_FALSE(Bool(ferlo, "Run"));
}

TEST_F(WalkTest, FootstepsRepeatWhileWalkingOnlyWithEffectsOn) {
  AddClip("WalkSand", 0.3);
  PlayerController* tamsi = MakeCharacter("Tamsi", {0, 0});
  tamsi->isWalkSound = true;
  tamsi->curWalkSoundType = PlayerController::WalkSoundType::WalkSand;
  // 9 units take 20 frames, more than the test uses before WalkStop, so no arrival interferes with
  // the sound.
  tamsi->Walk(9.0f);
  Tick();
  ASSERT_TRUE(tamsi->walkSrc->isPlaying());
  EXPECT_EQ(tamsi->walkSrc->clip()->name(), "WalkSand");
  EXPECT_FLOAT_EQ(tamsi->walkSrc->volume(), 0.5f);
  // The step lasts 3 frames, so after 5 more it can be playing only if it was started again.
  Tick(5);
  EXPECT_TRUE(tamsi->walkSrc->isPlaying()) << "played again after its end";

  StaticParams::set_isSound(false);
  // Three frames are a whole step, enough for the current one to finish wherever it was.
  Tick(3);
  EXPECT_FALSE(tamsi->walkSrc->isPlaying()) << "the step playing ran to its end; none follows";
  StaticParams::set_isSound(true);
  Tick();
  EXPECT_TRUE(tamsi->walkSrc->isPlaying());
  tamsi->WalkStop(WalkDirection::none);
  Tick();
  EXPECT_TRUE(tamsi->walkSrc->isPlaying()) << "a stop leaves the step playing to its end";
}

TEST_F(WalkTest, AnArrivalSilencesTheFootsteps) {
  // The clip lasts 50 frames and the walk only 2, so the silence comes from the arrival and not
  // from the clip's own end.
  AddClip("walkFloor", 5);
  PlayerController* tamsi = MakeCharacter("Tamsi", {0, 0});
  tamsi->isWalkSound = true;
  tamsi->Walk(0.9f);
  Tick(2);
  EXPECT_FALSE(tamsi->WalkCheck());
  EXPECT_FALSE(tamsi->walkSrc->isPlaying());
}

TEST_F(WalkTest, BackgroundCharactersMoveAtAnEverChangingSpeedWithinItsRange) {
  engine::Random::InitState(3);
  PlayerController* crowd = MakeCharacter("Guest", {0, 0}, PlayerType::other);
  PlayerController* tamsi = MakeCharacter("Tamsi", {0, 0});
  std::vector<float> speeds;
  // Speeds are sampled once a second, from 0 to 29 s. Even if every change took the full 5 s,
  // changes at 5, 10, 15, 20 and 25 s plus the first speed make six.
  for (int i = 0; i < 30; ++i) {
    const float speed = crowd->animPlayer->speed;
    EXPECT_GE(speed, 0.6f);
    EXPECT_LE(speed, 1.5f);
    // Compared with the last sample only, so this counts changes: a value that comes back later
    // counts again.
    if (speeds.empty() || speeds.back() != speed)
      speeds.push_back(speed);
    Tick(10);
  }
  EXPECT_GE(speeds.size(), 6u) << "a new speed every 3 to 5 seconds";
  EXPECT_EQ(tamsi->animPlayer->speed, 1);
  const float offset = tamsi->animPlayer->GetFloat("RandomOffset");
  EXPECT_TRUE(offset >= 0 && offset < 1);
}

TEST_F(WalkTest, SittingAndTheFinishedStateTest) {
  PlayerController* tamsi = MakeCharacter("Tamsi", {0, 0});
  tamsi->Sit();
  Tick();
  EXPECT_TRUE(StaticParams::CkeckIsThisAnimPlaying(tamsi->animPlayer.get(), "Sit"));
  // Being in the state is not enough for CheckAnim: it turns true only when the state has played
  // past its end.
  EXPECT_FALSE(tamsi->CheckAnim("Sit")) << "not yet past its end";
  Tick(6);
  EXPECT_TRUE(tamsi->CheckAnim("Sit"));
  EXPECT_FALSE(tamsi->CheckAnim("Idle"));
}

TEST_F(WalkTest, TheAnimationEndedEventReachesItsListenersByName) {
  PlayerController* tamsi = MakeCharacter("Tamsi", {0, 0});
  int heard = 0;
  PlayerController::OnAnimationEnded += engine::Callback<void()>::FromLambda([&heard] { ++heard; });
  // The component is reached by method name here and called directly below; both routes must
  // notify the listener, hence two.
  tamsi->gameObject().SendMessage("CallAnimEnded");
  tamsi->CallAnimEnded();
  EXPECT_EQ(heard, 2);
}

}  // namespace
}  // namespace Bomsel::StoryTests
