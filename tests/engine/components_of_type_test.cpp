#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/objects/cloneable.h"
#include "engine/objects/component_type.h"
#include "engine/objects/components_of_type.h"
#include "engine/objects/game_object.h"
#include "tests/support/engine_fixture.h"

namespace engine::testing {
namespace {

class Animal : public Cloneable<Animal> {};
class Dog : public Cloneable<Dog, Animal> {};
class Stone : public Component {};

// A component that, as it is destroyed, asks for the list of its own kind: the list it is then
// given still holds it, and must not once it is gone.
class Asker : public Cloneable<Asker, Animal> {
 protected:
  void OnDestroy() override { asked_while_dying = ComponentsOfType<Animal>().size(); }

 public:
  static inline size_t asked_while_dying = 0;
};

// What the kept list must hold: every component of the type, walked afresh.
template <class T>
std::vector<T*> Walked() {
  std::vector<T*> found;
  for (const auto& object : World::Current().objects()) {
    for (const auto& component : object->components()) {
      if (T* t = ComponentAs<T>(component.get()))
        found.push_back(t);
    }
  }
  return found;
}

class ComponentsOfTypeTest : public EngineTest {};

// A list is kept between asks and follows every change that adds or takes away one of its
// components, while changes to other types leave it as it is; asked after each change, it is
// what a fresh walk finds, in the same order.
TEST_F(ComponentsOfTypeTest, AKeptListFollowsTheComponentsOfItsTypeComingAndGoing) {
  GameObject* kennel = GameObject::Create("Kennel");
  GameObject* yard = GameObject::Create("Yard");
  GameObject* pup = GameObject::Create("Pup");
  pup->transform().SetParent(&yard->transform());
  kennel->AddComponent<Dog>();
  yard->AddComponent<Stone>();
  pup->AddComponent<Animal>();
  ASSERT_EQ(ComponentsOfType<Animal>().size(), 2u);

  Component* stray = nullptr;
  const struct {
    const char* change;
    std::function<void()> make;
  } changes[] = {
      {"a stone on a new object", [] { GameObject::Create("Rock")->AddComponent<Stone>(); }},
      {"a dog on an older object, listed in its object's place",
       [&] { stray = yard->AddComponent<Dog>(); }},
      {"an animal on a new object", [] { GameObject::Create("Cat")->AddComponent<Animal>(); }},
      {"the stone destroyed", [&] { DestroyImmediate(yard->GetComponent<Stone>()); }},
      {"a dog destroyed alone", [&] { DestroyImmediate(stray); }},
      {"a tree destroyed with an animal in a child", [&] { DestroyImmediate(yard); }},
      {"an object without animals destroyed", [] { DestroyImmediate(GameObject::Find("Rock")); }},
      {"an animal whose end asks for the list",
       [] {
         GameObject* dying = GameObject::Create("Dying");
         dying->AddComponent<Asker>();
         ComponentsOfType<Animal>();
         DestroyImmediate(dying);
       }},
  };
  for (const auto& c : changes) {
    ComponentsOfType<Animal>();
    ComponentsOfType<Stone>();
    c.make();
    EXPECT_EQ(ComponentsOfType<Animal>(), Walked<Animal>()) << c.change;
    EXPECT_EQ(ComponentsOfType<Dog>(), Walked<Dog>()) << c.change;
    EXPECT_EQ(ComponentsOfType<Stone>(), Walked<Stone>()) << c.change;
  }
  EXPECT_EQ(Asker::asked_while_dying, 3u) << "the dying one is still there as it ends";
}

}  // namespace
}  // namespace engine::testing
