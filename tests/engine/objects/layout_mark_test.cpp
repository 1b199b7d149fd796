// A layout mark holds while nothing that decides what is found where changed, and stops holding
// at each kind of change that does: game code keeps what it found in the world on its word.
#include "engine/objects/layout_mark.h"

#include <gtest/gtest.h>

#include <functional>

#include "engine/objects/game_object.h"
#include "tests/support/engine_fixture.h"

namespace engine::testing {
namespace {

class Still : public Component {};

class LayoutMarkTest : public EngineTest {};

TEST_F(LayoutMarkTest, HoldsUntilTheLayoutChangesAndNeverBeforeItIsTaken) {
  GameObject* car = GameObject::Create("car");
  GameObject* body = GameObject::Create("body");
  GameObject* smoke = GameObject::Create("smoke");
  body->transform().SetParent(&car->transform());
  smoke->transform().SetParent(&car->transform());
  auto* still = body->AddComponent<Still>();
  // Rectangles are counted apart from the rest of the layout: a mark still sees them.
  RectTransform* panel = GameObject::Create("panel", TransformKind::Rect)->rectTransform();
  EXPECT_FALSE(LayoutMark().Holds()) << "a mark not taken";

  const struct {
    const char* change;
    std::function<void()> make;
    bool holds;
  } changes[] = {
      {"nothing", [] {}, true},
      {"a transform moved",
       [&] {
         car->transform().localPosition = {3, 0, 0};
       },
       true},
      {"turned and scaled",
       [&] {
         body->transform().localEulerAngles.z = 30;
         body->transform().localScale = {2, 2, 2};
       },
       true},
      {"a tag written with its own value", [&] { car->tag = "Untagged"; }, true},
      {"switched off", [&] { smoke->SetActive(false); }, false},
      {"switched on", [&] { smoke->SetActive(true); }, false},
      {"a component switched off", [&] { still->set_enabled(false); }, false},
      {"a component added", [&] { smoke->AddComponent<Still>(); }, false},
      {"a component destroyed", [&] { DestroyImmediate(smoke->GetComponent<Still>()); }, false},
      {"an object made", [&] { GameObject::Create("wheel"); }, false},
      {"an object asked to go", [&] { Destroy(GameObject::Find("wheel")); }, false},
      {"the frame's end", [&] { Tick(); }, false},
      {"another parent", [&] { smoke->transform().SetParent(&body->transform()); }, false},
      {"another sibling order", [&] { car->transform().SetAsFirstSibling(); }, false},
      {"a tag", [&] { car->tag = "Player"; }, false},
      {"a layer", [&] { body->layer = 5; }, false},
      {"a rectangle written with its own value",
       [&] { panel->anchoredPosition = panel->anchoredPosition.get(); }, true},
      {"a rectangle slid", [&] { panel->anchoredPosition.x += 40; }, false},
      {"a rectangle resized",
       [&] {
         panel->sizeDelta = {10, 10};
       },
       false},
      {"a rectangle anchored elsewhere",
       [&] {
         panel->anchorMax = {1, 1};
       },
       false},
      {"a rectangle's pivot",
       [&] {
         panel->pivot = {0, 0};
       },
       false},
  };
  for (const auto& change : changes) {
    const LayoutMark mark = LayoutMark::Now();
    change.make();
    EXPECT_EQ(mark.Holds(), change.holds) << change.change;
    EXPECT_TRUE(LayoutMark::Now().Holds()) << change.change << ": a mark taken after it";
  }
}

}  // namespace
}  // namespace engine::testing
