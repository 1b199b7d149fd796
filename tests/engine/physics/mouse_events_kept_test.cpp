// A resting pointer's collider is kept from frame to frame and tested again only for colliders
// that moved, came, went or were switched. These cases change each of those under a pointer that
// does not move and expect the events a fresh test would give.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/objects/clone.h"
#include "engine/objects/cloneable.h"
#include "engine/objects/game_object.h"
#include "engine/objects/scene.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/mouse_events.h"
#include "tests/engine/physics/physics_fixture.h"

namespace engine::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

// Notes "<label>.Enter" and "<label>.Exit"; a copy notes under the same label.
class Hover : public Cloneable<Hover>, public IMouseHandler {
 public:
  Hover(Journal* journal, std::string label) : journal_(journal), label_(std::move(label)) {}
  void OnMouseEnter() override { journal_->push_back(label_ + ".Enter"); }
  void OnMouseExit() override { journal_->push_back(label_ + ".Exit"); }

 private:
  Journal* journal_;
  std::string label_;
};

class KeptMouseHitTest : public PhysicsTest {
 protected:
  BoxCollider2D* Box(std::string label, Vector2 at, Vector2 size = {1, 1}) {
    BoxCollider2D* box = MakeBox2D(label, at, size);
    box->gameObject().AddComponent<Hover>(&journal_, std::move(label));
    return box;
  }
};

// The mouse rests at the origin over four boxes, found in this order: "far" (away from it),
// "front" (away from it at first), "middle" (on a tray, under the pointer) and "back" (a wide
// box beneath everything).
TEST_F(KeptMouseHitTest, RestingMouseMeetsEveryChangeUnderIt) {
  BoxCollider2D* back = Box("back", {0, 0}, {4, 4});
  GameObject* tray = GameObject::Create("Tray");
  BoxCollider2D* middle = Box("middle", {0, 0});
  middle->transform().SetParent(&tray->transform(), false);
  BoxCollider2D* front = Box("front", {5, 0});
  BoxCollider2D* far = Box("far", {-8, 3});
  engine_.input().PointerMove(Input::kMousePointer, ScreenOf({0, 0}));
  Tick();
  ASSERT_THAT(Take(), ElementsAre("middle.Enter"));

  BoxCollider2D* made = nullptr;
  struct Step {
    const char* what;
    std::function<void()> change;
    std::vector<std::string> heard;
  };
  const Step steps[] = {
      {"a box away from the pointer moves", [&] { far->transform().localPosition.x = -7; }, {}},
      {"a box found first slides under the pointer",
       [&] {
         front->transform().localPosition = {0.2f, 0, 0};
       },
       {"middle.Exit", "front.Enter"}},
      {"and slides on",
       [&] { front->transform().localPosition.x = 3; },
       {"front.Exit", "middle.Enter"}},
      {"the hit moves and still holds the point",
       [&] { middle->transform().localPosition.x = 0.4f; },
       {}},
      {"its parent carries it off the point",
       [&] { tray->transform().localPosition.x = 3; },
       {"middle.Exit", "back.Enter"}},
      {"its parent brings it back",
       [&] { tray->transform().localPosition.x = 0; },
       {"back.Exit", "middle.Enter"}},
      {"its parent flattens it",
       [&] {
         tray->transform().localScale = {0, 1, 1};
       },
       {"middle.Exit", "back.Enter"}},
      {"its parent gives it its width again",
       [&] {
         tray->transform().localScale = {1, 1, 1};
       },
       {"back.Exit", "middle.Enter"}},
      {"its parent turns it about the point",
       [&] { tray->transform().localEulerAngles.z = 90; },
       {}},
      {"the hit shrinks off the point",
       [&] {
         middle->size = {0.2f, 0.2f};
       },
       {"middle.Exit", "back.Enter"}},
      {"and grows back",
       [&] {
         middle->size = {1, 1};
       },
       {"back.Exit", "middle.Enter"}},
      {"the hit is switched off",
       [&] { middle->set_enabled(false); },
       {"middle.Exit", "back.Enter"}},
      {"and on", [&] { middle->set_enabled(true); }, {"back.Exit", "middle.Enter"}},
      {"a box switched off comes under the pointer",
       [&] {
         front->set_enabled(false);
         front->transform().localPosition.x = 0;
       },
       {}},
      {"and is switched on", [&] { front->set_enabled(true); }, {"middle.Exit", "front.Enter"}},
      {"it is destroyed", [&] { Destroy(&front->gameObject()); }, {"middle.Enter"}},
      {"a box is made over the hit",
       [&] {
         made = Box("made", {0, 0});
       },
       {"middle.Exit", "made.Enter"}},
      {"it moves to a layer the camera does not show",
       [&] {
         camera_->cullingMask = ~(1 << 5);
         made->gameObject().layer = 5;
       },
       {"made.Exit", "middle.Enter"}},
      {"a copy of the hit is made",
       [&] { Instantiate(middle->gameObject(), &tray->transform()); },
       {"middle.Exit", "middle.Enter"}},
      {"the tray is switched off", [&] { tray->SetActive(false); }, {"back.Enter"}},
      {"the wide box goes", [&] { DestroyImmediate(&back->gameObject()); }, {}},
      {"the tray is switched on", [&] { tray->SetActive(true); }, {"middle.Enter"}},
  };
  for (const Step& step : steps) {
    step.change();
    Tick(2);
    EXPECT_THAT(Take(), ElementsAreArray(step.heard)) << step.what;
  }
}

// Each pointer keeps its own answer: a box moving from under a held finger to under the resting
// mouse leaves the one and meets the other.
TEST_F(KeptMouseHitTest, EachPointerKeepsItsOwnCollider) {
  BoxCollider2D* box = Box("box", {-2, 0});
  engine_.input().PointerMove(Input::kMousePointer, ScreenOf({2, 0}));
  engine_.input().PointerDown(0, ScreenOf({-2, 0}));
  Tick(2);
  ASSERT_THAT(Take(), ElementsAre("box.Enter"));
  box->transform().localPosition.x = 2;
  Tick(2);
  EXPECT_THAT(Take(), ElementsAre("box.Exit", "box.Enter"));
  box->transform().localPosition.x = 0;
  Tick(2);
  EXPECT_THAT(Take(), ElementsAre("box.Exit"));
}

// A scene switch destroys the collider under the resting mouse and builds another in its place.
TEST_F(KeptMouseHitTest, SceneSwitchUnderTheRestingMouseMeetsTheNewScene) {
  engine_.scenes().MoveToPersistent(&camera_->gameObject());
  engine_.scenes().Register("Kitchen", 1, [this](Scene&) { Box("stove", {0, 0}); });
  engine_.scenes().Register("Yard", 2, [this](Scene&) { Box("swing", {0, 0}); });
  engine_.scenes().LoadNow("Kitchen");
  engine_.input().PointerMove(Input::kMousePointer, ScreenOf({0, 0}));
  Tick(2);
  ASSERT_THAT(Take(), ElementsAre("stove.Enter"));
  engine_.scenes().RequestLoad("Yard");
  Tick(2);
  EXPECT_THAT(Take(), ElementsAre("swing.Enter"));
  engine_.scenes().RequestLoad("Test");
  Tick(2);
  EXPECT_THAT(Take(), IsEmpty());
}

}  // namespace
}  // namespace engine::testing
