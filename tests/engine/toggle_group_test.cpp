/*
 * Checks that a group keeps at most one of its registered toggles on by listening to their change
 * events. Toggles are built as separate objects and join through RegisterToggle, so membership
 * does not depend on the hierarchy. Leaving the group or destroying it ends the listening, and the
 * toggles keep the state they had.
 */
#include "engine/ui/toggle_group.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/objects/game_object.h"
#include "engine/ui/selectable.h"
#include "tests/support/engine_fixture.h"

namespace engine::testing {
namespace {

class ToggleGroupTest : public EngineTest {
 protected:
  Toggle* MakeToggle(const char* name) {
    return GameObject::Create(name, TransformKind::Rect)->AddComponent<Toggle>();
  }
};

TEST_F(ToggleGroupTest, SwitchingAMemberOnSwitchesTheOthersOff) {
  auto* group = GameObject::Create("List")->AddComponent<ToggleGroup>();
  Toggle* a = MakeToggle("A");
  Toggle* b = MakeToggle("B");
  Toggle* outside = MakeToggle("Outside");
  group->RegisterToggle(a);
  group->RegisterToggle(b);
  group->RegisterToggle(a);  // joins once
  outside->set_isOn(true);
  std::vector<bool> heard_by_a;
  a->onValueChanged.AddListener(
      Callback<void(bool)>::FromLambda([&](bool on) { heard_by_a.push_back(on); }));

  a->set_isOn(true);
  // Turning b on makes the group turn a off through a's own change event, so a's listener hears
  // true, then false.
  b->Press();

  EXPECT_FALSE(a->isOn());
  EXPECT_TRUE(b->isOn());
  EXPECT_TRUE(outside->isOn());
  EXPECT_EQ(heard_by_a, (std::vector<bool>{true, false}));
  EXPECT_EQ(group->ActiveToggles(), std::vector<Toggle*>{b});

  // A member switched off by itself stays off.
  b->Press();
  EXPECT_TRUE(group->ActiveToggles().empty());
}

TEST_F(ToggleGroupTest, ALeavingMemberOrAGoneGroupNoLongerSwitchesAnything) {
  GameObject* list = GameObject::Create("List");
  auto* group = list->AddComponent<ToggleGroup>();
  Toggle* a = MakeToggle("A");
  Toggle* b = MakeToggle("B");
  Toggle* c = MakeToggle("C");
  group->RegisterToggle(a);
  group->RegisterToggle(b);
  group->RegisterToggle(c);
  a->set_isOn(true);

  group->UnregisterToggle(a);
  b->set_isOn(true);
  EXPECT_TRUE(a->isOn());
  EXPECT_EQ(b->onValueChanged.listenerCount(), 1);

  // The one listener counted on b is the group's. It goes when Tick carries out the destruction,
  // so c can then turn on while b stays on.
  Destroy(list);
  Tick();
  EXPECT_EQ(b->onValueChanged.listenerCount(), 0);
  c->set_isOn(true);
  EXPECT_TRUE(b->isOn());
}

}  // namespace
}  // namespace engine::testing
