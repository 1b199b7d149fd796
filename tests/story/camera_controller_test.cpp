/*
 * Checks a controller that eases a camera towards a point and a zoom size, covering speed times
 * frame time of what remains in each frame. The fixture builds a camera with the controller on it;
 * tests set targets and speeds, allow movement and step frames at 30 a second. Nothing moves until
 * AllowMove(true). A followed object takes the place of the fixed target, and the expected values
 * are worked out from the engine's own frame time.
 */
#include "story/camera/camera_controller.h"

#include <gtest/gtest.h>

#include "engine/camera.h"
#include "engine/objects/game_object.h"
#include "engine/time/time.h"
#include "tests/story/story_fixture.h"

namespace Bomsel::StoryTests {
namespace {

class CameraControllerTest : public StoryTest {
 protected:
  void SetUp() override {
    StoryTest::SetUp();
    engine::GameObject* go = engine::GameObject::Create("Main Camera");
    go->transform().set_position({0, 0, -10});
    lens_ = go->AddComponent<engine::Camera>();
    lens_->orthographicSize = 5;
    // Added after the lens has its size, because the controller takes both as it is added: the
    // first test reads them without a frame in between.
    camera_ = go->AddComponent<CameraController>();
  }
  // One frame at 30 frames a second.
  void Frame(int frames = 1) {
    for (int i = 0; i < frames; ++i)
      engine().Tick(1.0 / 30);
  }
  engine::Vector3 Where() const { return camera_->transform().position(); }
  // The frame time as a float, read after a frame so that it is the one the controller has just
  // used.
  static float Dt() { return static_cast<float>(engine::Time::deltaTime()); }

  engine::Camera* lens_ = nullptr;
  CameraController* camera_ = nullptr;
};

TEST_F(CameraControllerTest, TakesTheCameraAndItsSizeAndIsTheInstance) {
  EXPECT_EQ(CameraController::instance.get(), camera_);
  EXPECT_EQ(camera_->curCamera.get(), lens_);
  EXPECT_EQ(camera_->targetScale, 5);
  EXPECT_FALSE(camera_->moveAllowed);

  auto* later = engine::GameObject::Create("Other Camera")->AddComponent<CameraController>();
  EXPECT_EQ(CameraController::instance.get(), later) << "the controller created last";
}

TEST_F(CameraControllerTest, NothingMovesUntilMovementIsAllowed) {
  // Target and scale may be set beforehand; they are kept, and the camera stays where it is.
  camera_->SetTarget(3, 0);
  camera_->SetScale(2);
  Frame(10);
  EXPECT_EQ(Where(), (engine::Vector3{0, 0, -10}));
  EXPECT_EQ(lens_->orthographicSize, 5);
  EXPECT_FALSE(camera_->isInMoveNow);
}

TEST_F(CameraControllerTest, CoversAThirtiethOfTheRemainderAFrameAndArrivesWithinATenth) {
  camera_->AllowMove(true);
  camera_->SetTarget(engine::Vector2{3, 0});
  float remainder = 3;
  int frames = 0;
  do {
    Frame();
    ++frames;
    // The same easing worked out beside the controller: the first frame takes 3/30 = 0.1 and
    // leaves 2.9, the second takes 2.9/30.
    remainder -= remainder * Dt();
    ASSERT_NEAR(Where().x, 3 - remainder, 1e-4f) << "frame " << frames;
    EXPECT_EQ(Where().z, -10);
    // The flag falls in the very frame in which less than 0.1 is left.
    EXPECT_EQ(camera_->isInMoveNow, remainder >= 0.1f) << "frame " << frames;
  } while (camera_->isInMoveNow && frames < 200);
  // 3 x (29/30)^100 = 0.101, 3 x (29/30)^101 = 0.098.
  EXPECT_EQ(frames, 101);
  EXPECT_NEAR(Dt(), 1.0f / 30, 1e-6f);
  EXPECT_FALSE(camera_->IsCameraInMoveNow());
  EXPECT_TRUE(log.Contains("CameraController: isInMoveNow false"));
  Frame(300);
  EXPECT_LT(Where().x, 3) << "an exponential easing never lands exactly";
}

TEST_F(CameraControllerTest, EasesTheZoomBySpeedScaleTimesDeltaOfTheRemainder) {
  camera_->AllowMove(true);
  camera_->SetScale(3);
  camera_->SetSpeedScale(2);
  Frame();
  // The remainder is 5 - 3 = 2, so the first step is 2 x 2 / 30 = 0.133 and the size becomes
  // 4.867.
  EXPECT_NEAR(lens_->orthographicSize, 5 - 2 * 2 * Dt(), 1e-5f);
  const float before = lens_->orthographicSize;
  Frame();
  // The next step is taken from the new remainder, 1.867, and is therefore smaller: 0.124.
  EXPECT_NEAR(lens_->orthographicSize, before - (before - 3) * 2 * Dt(), 1e-5f);
}

TEST_F(CameraControllerTest, AllowMoveFalseFreezesPositionAndZoomAndKeepsTheMoveFlag) {
  camera_->AllowMove(true);
  camera_->SetTarget(4, 4);
  camera_->SetScale(1);
  Frame(5);
  ASSERT_TRUE(camera_->isInMoveNow);
  const engine::Vector3 where = Where();
  const float size = lens_->orthographicSize;

  camera_->AllowMove(false);
  // A whole second without movement, long enough for any leftover easing to show.
  Frame(30);
  EXPECT_EQ(Where(), where);
  EXPECT_EQ(lens_->orthographicSize, size);
  EXPECT_TRUE(camera_->isInMoveNow) << "the flag keeps its value";

  camera_->AllowMove(true);
  // Neither target nor scale is set again; the camera goes on towards the ones it had.
  Frame();
  EXPECT_GT(Where().x, where.x);
}

TEST_F(CameraControllerTest, FollowsAMovingObjectUntilItIsDestroyedThenStandsStill) {
  engine::GameObject* tamsi = engine::GameObject::Create("Tamsi");
  tamsi->transform().set_position({2, 1, 0});
  camera_->AllowMove(true);
  // Speed 30 times 1/30 s is 1, the full remainder.
  camera_->SetSpeedMove(30);  // the whole way in one frame at 30 frames a second
  camera_->SetFollow(&tamsi->transform());
  Frame();
  EXPECT_NEAR(Where().x, 2, 1e-4f);
  EXPECT_NEAR(Where().y, 1, 1e-4f);
  EXPECT_FALSE(camera_->isInMoveNow) << "measured against the follow target";

  camera_->SetTarget(-5, -5);  // a fixed point does not end following
  tamsi->transform().set_position({4, 1, 0});
  camera_->SetSpeedMove(1);
  Frame();
  // From 2 towards 4: 2 + 2/30 = 2.067. Had the fixed point at -5 taken over, x would have dropped
  // below 2.
  EXPECT_NEAR(Where().x, 2 + 2 * Dt(), 1e-4f);
  EXPECT_TRUE(camera_->isInMoveNow);

  engine::Destroy(tamsi);
  // The position is read after this frame, once the destruction has taken effect.
  Frame();
  const engine::Vector3 where = Where();
  // Movement is still allowed here, so it is the lost target alone that stops the zoom.
  camera_->SetScale(1);
  Frame(10);
  EXPECT_EQ(Where(), where) << "a destroyed follow target holds the camera";
  EXPECT_EQ(lens_->orthographicSize, 5) << "and its zoom";
}

TEST_F(CameraControllerTest, StopFollowFixesTheTargetWhereTheFollowedObjectIs) {
  engine::GameObject* ferlo = engine::GameObject::Create("Ferlo");
  ferlo->transform().set_position({6, -2, 0});
  camera_->SetFollow(&ferlo->transform());
  // Moved after SetFollow with no frame between, so the result shows that StopFollow reads the
  // position when it is called.
  ferlo->transform().set_position({7, -3, 0});
  camera_->StopFollow();
  EXPECT_FALSE(camera_->needFollow);
  EXPECT_EQ(camera_->posTarget, (engine::Vector2{7, -3}));

  camera_->SetFollow(&ferlo->transform());
  engine::Destroy(ferlo);
  Frame();
  // With the object gone there is no position to read, so following ends and the earlier target
  // stays.
  camera_->StopFollow();
  EXPECT_FALSE(camera_->needFollow);
  EXPECT_EQ(camera_->posTarget, (engine::Vector2{7, -3})) << "a destroyed one leaves it as it was";
}

TEST_F(CameraControllerTest, ATargetByNameIsTheActiveObjectsPresentPositionAndIsLogged) {
  engine::GameObject* shop = engine::GameObject::Create("Point_shop");
  // The z of 4 is dropped, as a target has only x and y.
  shop->transform().set_position({2, 1.5f, 4});
  camera_->SetTarget("Point_shop");
  EXPECT_EQ(camera_->posTarget, (engine::Vector2{2, 1.5f}));
  EXPECT_TRUE(log.Contains("CameraController: target (2.00, 1.50)"));

  shop->SetActive(false);
  // A different target first; otherwise an ignored name and an accepted one would leave the same
  // value.
  camera_->SetTarget(engine::Vector2{1, 1});
  camera_->SetTarget("Point_shop");
  EXPECT_EQ(camera_->posTarget, (engine::Vector2{1, 1})) << "an inactive object is not taken";
  EXPECT_TRUE(log.Contains(
      "CameraController: no active object \"Point_shop\"; the target stays (1.00, 1.00)"));
}

}  // namespace
}  // namespace Bomsel::StoryTests
