// The clothes carousel frame by frame, at 10 frames a second: a strip of seven slots one unit
// apart from -3 to 3, each holding a piece, between the borders at -2.5 and 2.5.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/objects/game_object.h"
#include "framework/services/pause_manager.h"
#include "scenes/scene07/scene7.h"
#include "scenes/scene07/scroll_base.h"
#include "scenes/scene07/smooth_scroll.h"
#include "story/dressup/entity.h"
#include "story/sound/sfx.h"
#include "tests/story/pointer_fixture.h"

namespace Bomsel::StoryTests {
namespace {

class CarouselTest : public PointerTest {
 protected:
  void SetUp() override {
    PointerTest::SetUp();
    AddClip("вешалки", 1);
    engine::GameObject::Create("BorderPosLeft")->transform().localPosition = {-2.5f, 0, 0};
    engine::GameObject::Create("BorderPosRight")->transform().localPosition = {2.5f, 0, 0};
    engine::GameObject* strip = engine::GameObject::Create("Strip");
    for (int i = 0; i < 7; ++i) {
      engine::GameObject* slot = engine::GameObject::Create("Slot" + std::to_string(i));
      slot->transform().SetParent(&strip->transform(), false);
      // Only slot 0 stands where it belongs: the start lays the others out from it.
      slot->transform().localPosition = {i == 0 ? -3.0f : 0.0f, 1, 0};
      slots_.push_back(slot->AddComponent<SmoothScroll>());
      engine::GameObject* piece = engine::GameObject::Create("Piece" + std::to_string(i));
      piece->transform().SetParent(&slot->transform(), false);
      piece->AddComponent<Entity>();
    }
    strip_ = strip->AddComponent<ScrollBase>();
    Tick();  // the start
  }

  // Every slot's x, in slot order, rounded to a thousandth.
  std::vector<float> Xs() const {
    std::vector<float> xs;
    for (const SmoothScroll* slot : slots_)
      xs.push_back(std::round(slot->transform().position().x * 1000) / 1000);
    return xs;
  }
  size_t Scrolling() const { return strip_->list_items.size(); }
  // The mouse (touch 0 on a computer) at a world point of the strip's plane.
  void Down(float x) {
    engine().input().PointerDown(engine::Input::kMousePointer, ScreenOf({x, 0}));
  }
  void MoveTo(float x, float y = 0) {
    engine().input().PointerMove(engine::Input::kMousePointer, ScreenOf({x, y}));
  }
  void Up(float x) { engine().input().PointerUp(engine::Input::kMousePointer, ScreenOf({x, 0})); }

  std::vector<SmoothScroll*> slots_;
  ScrollBase* strip_ = nullptr;
};

using Row = std::vector<float>;

TEST_F(CarouselTest, TheStartLaysTheSlotsOutFromTheFirstAndTheyStayWithoutATouch) {
  EXPECT_EQ(Xs(), (Row{-3, -2, -1, 0, 1, 2, 3}));
  EXPECT_EQ(slots_[3]->transform().position().y, 1) << "each keeps its height";
  EXPECT_EQ(Scrolling(), 7u);
  Tick(5);
  EXPECT_EQ(Xs(), (Row{-3, -2, -1, 0, 1, 2, 3})) << "no drift outside a wearer's turn";
}

// The last moves' lookups name the rightmost and the leftmost slot, the earliest on a tie.
TEST_F(CarouselTest, TheLastMovesAreTheFarthestSlotsTheEarliestOnATie) {
  EXPECT_EQ(strip_->FindLastLeftMove(), slots_[6]);
  EXPECT_EQ(strip_->FindLastRightMove(), slots_[0]);
  slots_[4]->transform().localPosition.x = 3;
  slots_[5]->transform().localPosition.x = -3;
  EXPECT_EQ(strip_->FindLastLeftMove(), slots_[4]);
  EXPECT_EQ(strip_->FindLastRightMove(), slots_[0]);
}

TEST_F(CarouselTest, ADragMovesAtMostAUnitAFrameAndWrapsTheFarSlotAroundToTheNear) {
  Down(0);
  Tick();
  MoveTo(2.5f);  // 2.5 units in one frame: the offset is clamped to 1
  Tick();
  EXPECT_EQ(Xs(), (Row{-3, -2, -1, 0, 1, 2, 3})) << "the move is taken after this frame's step";
  EXPECT_EQ(ScrollBase::dragX, 1);
  Tick();
  EXPECT_EQ(Xs(), (Row{-2, -1, 0, 1, 2, 3, 4}));
  EXPECT_TRUE(strip_->isLasrRightScroll);
  // The finger holds still: the last offset goes on each frame, and the leftmost slot has come
  // in past the left border, so the rightmost moves in front of it (one slot a frame).
  Tick();
  EXPECT_EQ(Xs(), (Row{-1, 0, 1, 2, 3, 4, -2}));
  Tick();
  EXPECT_EQ(Xs(), (Row{0, 1, 2, 3, 4, -2, -1}));
  EXPECT_EQ(Scrolling(), 7u) << "slots with pieces wrap for ever";
}

TEST_F(CarouselTest, ADragWithNoSidewaysMoveEndsAfterASecond) {
  Down(0);
  Tick();
  MoveTo(0.5f);
  Tick();
  MoveTo(0.5f, 2);  // up only: the offset becomes 0
  Tick();
  EXPECT_EQ(ScrollBase::dragX, 0);
  EXPECT_TRUE(ScrollBase::bIsDragNow);
  int frames = 0;
  while (ScrollBase::bIsDragNow && frames < 30) {
    Tick();
    ++frames;
  }
  EXPECT_EQ(frames, 10) << "the idle time passes 1 s on the tenth frame of 0.1 s";
  EXPECT_FALSE(ScrollBase::bTranslating) << "an ended drag does not slide";
}

TEST_F(CarouselTest, AFlickSlidesOnEachStepNineTenthsOfTheLastUntilBelowAHundredth) {
  Down(0);
  Tick();
  MoveTo(0.5f);
  Tick();
  Up(0.5f);
  Tick();
  // Half a unit in 0.2 s, a step of 0.1 s: 0.25 units a frame to begin with.
  EXPECT_FALSE(ScrollBase::bIsDragNow);
  EXPECT_TRUE(ScrollBase::bTranslating);
  EXPECT_NEAR(ScrollBase::v3Delta.x, 0.25f, 1e-5f);
  EXPECT_EQ(Xs()[3], 0.5f) << "the drag's own half unit";
  float step = 0.25f;
  int frames = 0;
  while (ScrollBase::bTranslating && frames < 100) {
    const float before = slots_[3]->transform().position().x;
    Tick();
    ++frames;
    if (frames <= 3) {
      EXPECT_NEAR(slots_[3]->transform().position().x - before, step, 1e-5f) << frames;
    }
    step *= 0.9f;
  }
  EXPECT_EQ(frames, 31) << "0.25 x 0.9^31 is the first step below 0.01";
  const Row rest = Xs();
  Tick(3);
  EXPECT_EQ(Xs(), rest);
}

TEST_F(CarouselTest, ANewTouchStopsASlide) {
  Down(0);
  Tick();
  MoveTo(1);
  Tick();
  Up(1);
  Tick();
  Tick(2);
  ASSERT_TRUE(ScrollBase::bTranslating);
  Down(3);
  Tick();
  EXPECT_FALSE(ScrollBase::bTranslating);
  const Row held = Xs();
  Tick(3);
  EXPECT_EQ(Xs(), held);
}

TEST_F(CarouselTest, DuringATurnTheIdleStripDriftsTheWayItLastWentBeginningLeftwards) {
  engine::GameObject* level = engine::GameObject::Create("Level");
  level->SetActive(false);  // its script does not run; only its flag is read
  Scene7::instance = level->AddComponent<Scene7>();
  Scene7::instance->busy = true;
  Tick();  // the start's frame had no touch either: over 0.1 s now
  EXPECT_EQ(Xs(), (Row{-3.04f, -2.04f, -1.04f, -0.04f, 0.96f, 1.96f, 2.96f}));
  Tick(12);
  EXPECT_EQ(Xs(), (Row{-3.52f, -2.52f, -1.52f, -0.52f, 0.48f, 1.48f, 2.48f}));
  // The rightmost slot came inside the right border: the leftmost moves in behind it.
  Tick();
  EXPECT_EQ(Xs(), (Row{3.44f, -2.56f, -1.56f, -0.56f, 0.44f, 1.44f, 2.44f}));
  Scene7::instance->busy = false;
  const Row idle = Xs();
  Tick(3);
  EXPECT_EQ(Xs(), idle) << "no drift between turns";
}

TEST_F(CarouselTest, AnEmptiedSlotLeavesOnceBeyondTheIncomingBorderAndStaysThere) {
  engine::DestroyImmediate(&slots_[6]->transform().GetChild(0)->gameObject());
  slots_[0]->isNeedScroll = false;  // holds its piece, yet no longer scrolls
  Tick();
  // Before any scroll the incoming border is the right one: slot 6 (at 3) is beyond it.
  EXPECT_EQ(Scrolling(), 6u);
  // Now the rightmost scrolling slot (5, at 2) is inside the right border: slot 0 wraps to 3,
  // beyond it, and leaves.
  Tick();
  EXPECT_EQ(Scrolling(), 5u);
  EXPECT_EQ(Xs(), (Row{3, -2, -1, 0, 1, 2, 3}));
  // A drag moves only the slots still scrolling; the two dropped ones stay where they are.
  Down(0);
  Tick();
  MoveTo(1);
  Tick();
  Tick();
  EXPECT_EQ(Xs(), (Row{3, -1, 0, 1, 2, 3, 3}));
  Tick();
  EXPECT_EQ(Xs(), (Row{3, 0, 1, 2, 3, -1, 3}));
}

TEST_F(CarouselTest, WhilePausedNothingMovesButALiftedFingerStillEndsTheDrag) {
  Down(0);
  Tick();
  MoveTo(1);
  Tick();
  Tick();
  ASSERT_TRUE(ScrollBase::bIsDragNow);
  Kelvo::PauseManager::SetPause(true);
  const Row paused = Xs();
  Tick(3);
  EXPECT_EQ(Xs(), paused);
  Up(1);
  Tick();
  EXPECT_FALSE(ScrollBase::bIsDragNow) << "the release is heard in the pause";
  EXPECT_EQ(Xs(), paused);
  Kelvo::PauseManager::SetPause(false);
  Tick(40);
  EXPECT_FALSE(ScrollBase::bTranslating) << "the slide ran out";
  const Row settled = Xs();
  Tick(5);
  EXPECT_EQ(Xs(), settled) << "the drag does not run on by itself";
}

TEST_F(CarouselTest, ACancelledFingerCountsAsARelease) {
  engine().input().PointerDown(0, ScreenOf({0, 0}));
  Tick();
  EXPECT_EQ(SFX::list_loops.size(), 1u) << "the hangers' sound while touched";
  engine().input().PointerMove(0, ScreenOf({0.5f, 0}));
  Tick();
  engine().input().PointerCancel(0);
  Tick();
  EXPECT_FALSE(ScrollBase::bIsDragNow);
  EXPECT_TRUE(ScrollBase::bTranslating);
  EXPECT_TRUE(SFX::list_loops.empty());
}

TEST_F(CarouselTest, APointerRayThatMissesThePlaneMeetsItAtTheOrigin) {
  camera_->transform().localPosition = {0, 0, 5};  // the strip's plane lies behind the camera
  Down(2);
  Tick();
  EXPECT_EQ(strip_->v3StartPos, (engine::Vector3{}));
  camera_->transform().localPosition = {0, 0, -10};
  EXPECT_NEAR(strip_->GetHitPoint().x, 2, 1e-4f) << "the mouse is still there";
}

}  // namespace
}  // namespace Bomsel::StoryTests
