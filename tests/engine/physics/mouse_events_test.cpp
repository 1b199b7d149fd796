/*
 * Checks which mouse events colliders pass on to the components of their object, and in what
 * order. Each test puts journals on boxes, queues pointer input at a screen point found with
 * ScreenOf, runs frames with Tick and compares what Take returns. Take also empties the journal,
 * so each expectation covers only the frames since the one before. A tap needs two frames, the
 * press in the first and the release in the second.
 */
#include "engine/physics/mouse_events.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "engine/log.h"
#include "engine/objects/game_object.h"
#include "engine/physics/collider2d.h"
#include "tests/engine/physics/physics_fixture.h"

namespace engine::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Notes every mouse event as "<label>.<Event>"; the frame-by-frame OnMouseOver only when asked.
class MouseJournal : public Component, public IMouseHandler {
 public:
  // The journal is borrowed and must outlive the component; the label tells apart components that
  // write to the same one.
  MouseJournal(Journal* journal, std::string label, bool note_over = false)
      : journal_(journal), label_(std::move(label)), note_over_(note_over) {}
  void OnMouseDown() override { Note("Down"); }
  void OnMouseUp() override { Note("Up"); }
  void OnMouseUpAsButton() override { Note("UpAsButton"); }
  void OnMouseEnter() override { Note("Enter"); }
  void OnMouseOver() override {
    if (note_over_)
      Note("Over");
  }
  void OnMouseExit() override { Note("Exit"); }

 private:
  void Note(const std::string& what) { journal_->push_back(label_ + "." + what); }
  Journal* journal_;
  std::string label_;
  bool note_over_;
};

class MouseEventsTest : public PhysicsTest {};

TEST_F(MouseEventsTest, TapOnAColliderReachesItsComponentsFrameByFrame) {
  BoxCollider2D* lamp = MakeBox2D("Lampa", {2, 1});
  lamp->gameObject().AddComponent<MouseJournal>(&journal_, "lamp", true);
  lamp->gameObject().AddComponent<MouseJournal>(&journal_, "second");

  engine_.input().Tap(ScreenOf({2, 1}));
  Tick();
  // One event goes to all components of the object, in the order they were added, before the next
  // event starts. The second journal hears OnMouseOver too but does not note it.
  EXPECT_THAT(Take(),
              ElementsAre("lamp.Enter", "second.Enter", "lamp.Over", "lamp.Down", "second.Down"));
  Tick();
  EXPECT_THAT(Take(), ElementsAre("lamp.Over", "lamp.Up", "second.Up", "lamp.UpAsButton",
                                  "second.UpAsButton"));
  Tick();
  EXPECT_THAT(Take(), ElementsAre("lamp.Over")) << "the mouse stays over it";
}

TEST_F(MouseEventsTest, ReleaseAwayFromThePressedColliderIsNoClick) {
  MakeBox2D("Button", {0, 0})->gameObject().AddComponent<MouseJournal>(&journal_, "button");
  MakeBox2D("Other", {3, 0})->gameObject().AddComponent<MouseJournal>(&journal_, "other");

  engine_.input().PointerDown(Input::kMousePointer, ScreenOf({0, 0}));
  Tick();
  engine_.input().PointerMove(Input::kMousePointer, ScreenOf({3, 0}));
  Tick();
  engine_.input().PointerUp(Input::kMousePointer, ScreenOf({3, 0}));
  Tick();
  // Enter and Exit follow the pointer even while it is held, but Up goes to the collider that was
  // pressed. The release is over another one, so neither box gets UpAsButton.
  EXPECT_THAT(Take(), ElementsAre("button.Enter", "button.Down", "button.Exit", "other.Enter",
                                  "button.Up"));
}

TEST_F(MouseEventsTest, FingerPressesLikeTheMouseAndExitsWhenLifted) {
  MakeBox2D("Door", {-2, 0})->gameObject().AddComponent<MouseJournal>(&journal_, "door");

  engine_.input().Tap(ScreenOf({-2, 0}), 0);
  Tick();
  EXPECT_THAT(Take(), ElementsAre("door.Enter", "door.Down"));
  Tick();
  // Unlike the mouse, a lifted finger no longer points anywhere, so Exit follows in the frame of
  // the release.
  EXPECT_THAT(Take(), ElementsAre("door.Up", "door.UpAsButton", "door.Exit"));
  Tick();
  EXPECT_THAT(Take(), IsEmpty());
}

TEST_F(MouseEventsTest, OnlyTheFirstFoundEnabledColliderOnTheCameraLayersHears) {
  BoxCollider2D* under = MakeBox2D("Table", {0, 0}, {4, 4});
  under->gameObject().AddComponent<MouseJournal>(&journal_, "table");
  BoxCollider2D* food = MakeBox2D("Food", {0, 0});
  food->gameObject().AddComponent<MouseJournal>(&journal_, "food");

  engine_.input().Tap(ScreenOf({0, 0}));
  Tick(2);
  EXPECT_THAT(Take(), ElementsAre("food.Enter", "food.Down", "food.Up", "food.UpAsButton"));

  // The mouse still rests here after the tap, so switching off the food alone hands the hover to
  // the table beneath.
  food->set_enabled(false);
  Tick();
  EXPECT_THAT(Take(), ElementsAre("food.Exit", "table.Enter"));

  under->gameObject().layer = 5;
  // Clears bit 5 and leaves the other layers shown; the table is on layer 5, so the next tap
  // brings its Exit and no Down.
  camera_->cullingMask = ~(1 << 5);
  engine_.input().Tap(ScreenOf({0, 0}));
  Tick(2);
  EXPECT_THAT(Take(), ElementsAre("table.Exit")) << "a layer the camera does not show";
}

TEST_F(MouseEventsTest, WithoutAMainCameraNothingHears) {
  MakeBox2D("Lamp", {0, 0})->gameObject().AddComponent<MouseJournal>(&journal_, "lamp");
  // The camera itself stays; losing its tag is enough for the tap to reach nothing.
  camera_->gameObject().tag = "Untagged";
  engine_.input().Tap(ScreenOf({0, 0}));
  Tick(2);
  EXPECT_THAT(Take(), IsEmpty());
}

class Breaks : public Component, public IMouseHandler {
  void OnMouseDown() override { throw std::runtime_error("press broke"); }
};

class DestroysOnDown : public Component, public IMouseHandler {
  // Destroys the object while its press is still being handed out to its components.
  void OnMouseDown() override { Destroy(&gameObject()); }
};

TEST_F(MouseEventsTest, FailingHandlerIsLoggedAndADestroyedPressHearsNoMore) {
  LogCapture log;
  GameObject* broken = &MakeBox2D("Broken", {0, 0})->gameObject();
  // Added before the journal, so the throw comes first and "after.Down" proves that the remaining
  // components are still served.
  broken->AddComponent<Breaks>();
  broken->AddComponent<MouseJournal>(&journal_, "after");
  GameObject* coin = &MakeBox2D("Coin", {3, 0})->gameObject();
  coin->AddComponent<DestroysOnDown>();
  coin->AddComponent<MouseJournal>(&journal_, "coin");

  engine_.input().Tap(ScreenOf({0, 0}));
  Tick(2);
  EXPECT_TRUE(log.Contains("press broke"));
  EXPECT_THAT(Take(), ElementsAre("after.Enter", "after.Down", "after.Up", "after.UpAsButton"));

  engine_.input().Tap(ScreenOf({3, 0}));
  Tick(2);
  // The coin's journal still hears the Down during which the object was destroyed, but no Up,
  // UpAsButton or Exit in the frame after.
  EXPECT_THAT(Take(), ElementsAre("after.Exit", "coin.Enter", "coin.Down"));
}

}  // namespace
}  // namespace engine::testing
