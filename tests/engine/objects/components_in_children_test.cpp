#include <gtest/gtest.h>

#include <vector>

#include "engine/objects/cloneable.h"
#include "engine/objects/game_object.h"
#include "engine/objects/gathered.h"
#include "tests/support/engine_fixture.h"

namespace engine::testing {
namespace {

class Animal : public Cloneable<Animal> {};
class Dog : public Cloneable<Dog, Animal> {};
class Stone : public Component {};

class ComponentsInChildrenTest : public EngineTest {};

// The visit, and the handles gathered from it, reach what GetComponentsInChildren gathers, in the
// same order, with and without the inactive objects, from an active root and from an inactive
// one: derived types counted, other types passed over, a component on an object and on its
// children both reached.
TEST_F(ComponentsInChildrenTest, VisitsWhatTheGatheredListHoldsInItsOrder) {
  GameObject* root = GameObject::Create("Root");
  GameObject* left = GameObject::Create("Left");
  GameObject* deep = GameObject::Create("Deep");
  GameObject* right = GameObject::Create("Right");
  GameObject* asleep = GameObject::Create("Asleep");
  GameObject* under_asleep = GameObject::Create("UnderAsleep");
  left->transform().SetParent(&root->transform());
  deep->transform().SetParent(&left->transform());
  asleep->transform().SetParent(&root->transform());
  under_asleep->transform().SetParent(&asleep->transform());
  right->transform().SetParent(&root->transform());
  root->AddComponent<Stone>();
  root->AddComponent<Dog>();
  deep->AddComponent<Animal>();
  left->AddComponent<Animal>();
  left->AddComponent<Stone>();
  under_asleep->AddComponent<Dog>();
  asleep->AddComponent<Animal>();
  right->AddComponent<Dog>();
  asleep->SetActive(false);

  for (GameObject* from : {root, left, asleep}) {
    for (const bool include_inactive : {false, true}) {
      std::vector<Animal*> visited;
      ForEachInChildren<Animal>(*from, include_inactive,
                                [&visited](Animal& animal) { visited.push_back(&animal); });
      EXPECT_EQ(visited, from->GetComponentsInChildren<Animal>(include_inactive))
          << from->name() << (include_inactive ? " with" : " without") << " inactive";
      std::vector<Animal*> handled;
      for (const Handle<Animal>& animal : HandlesInChildren<Animal>(*from, include_inactive))
        handled.push_back(animal.get());
      EXPECT_EQ(handled, visited) << from->name() << (include_inactive ? " with" : " without")
                                  << " inactive, as handles";
    }
  }
  std::vector<Animal*> all;
  ForEachInChildren<Animal>(*root, true, [&all](Animal& animal) { all.push_back(&animal); });
  EXPECT_EQ(all.size(), 6u);
}

}  // namespace
}  // namespace engine::testing
