#include <gtest/gtest.h>

#include "engine/objects/clone.h"
#include "engine/objects/cloneable.h"
#include "engine/objects/component_type.h"
#include "engine/objects/game_object.h"
#include "engine/objects/transform.h"
#include "tests/support/engine_fixture.h"

namespace engine::testing {
namespace {

// A small family of component types and an interface beside Component, so an answer kept for one
// pair of types cannot leak into another pair.
class Talker {
 public:
  virtual ~Talker() = default;
  virtual int Word() const = 0;
};
class Animal : public Cloneable<Animal> {};
class Dog : public Cloneable<Dog, Animal>, public Talker {
 public:
  int Word() const override { return 1; }
};
class Puppy : public Cloneable<Puppy, Dog> {};
// The same interface further in, past a base with room of its own.
struct Feathers {
  virtual ~Feathers() = default;
  double colours[3] = {};
};
class Parrot : public Cloneable<Parrot, Animal>, public Feathers, public Talker {
 public:
  int Word() const override { return 3; }
};
class Stone : public Component {};
// Copied as its base: the copy is an Animal, not a Mimic.
class Mimic : public Animal {};

class ComponentTypeTest : public EngineTest {};

// Each made type asked as every other, twice over (the second answer is the kept one), against
// what the language says.
TEST_F(ComponentTypeTest, AnswersAsDynamicCastForEveryPairOfTypes) {
  GameObject* go = GameObject::Create("Zoo");
  Component* made[] = {go->AddComponent<Animal>(), go->AddComponent<Dog>(),
                       go->AddComponent<Puppy>(),  go->AddComponent<Parrot>(),
                       go->AddComponent<Stone>(),  &go->transform()};
  const auto offset = [](Component* c) {
    return reinterpret_cast<char*>(dynamic_cast<Talker*>(c)) - reinterpret_cast<char*>(c);
  };
  ASSERT_NE(offset(made[1]), offset(made[3])) << "two types with the interface apart";
  for (int round = 0; round < 2; ++round) {
    for (Component* c : made) {
      EXPECT_EQ(ComponentAs<Animal>(c), dynamic_cast<Animal*>(c));
      EXPECT_EQ(ComponentAs<Dog>(c), dynamic_cast<Dog*>(c));
      EXPECT_EQ(ComponentAs<Puppy>(c), dynamic_cast<Puppy*>(c));
      EXPECT_EQ(ComponentAs<Stone>(c), dynamic_cast<Stone*>(c));
      EXPECT_EQ(ComponentAs<Talker>(c), dynamic_cast<Talker*>(c));
      EXPECT_EQ(ComponentAs<RectTransform>(c), dynamic_cast<RectTransform*>(c));
      const Component* read_only = c;
      EXPECT_EQ(ComponentAs<Talker>(read_only), dynamic_cast<const Talker*>(read_only));
    }
  }
  // An interface at an offset of its own is found where it is.
  Talker* talker = go->GetComponent<Talker>();
  ASSERT_NE(talker, nullptr);
  EXPECT_EQ(talker->Word(), 1);
  EXPECT_EQ(talker, static_cast<Talker*>(go->GetComponent<Dog>()));
  EXPECT_EQ(go->GetComponents<Animal>().size(), 4u);
  EXPECT_EQ(go->GetComponents<Talker>().size(), 3u);
  EXPECT_EQ(ComponentAs<Talker>(made[3])->Word(), 3);
}

// Made only below, after the tables it is asked in exist.
class LateTalker : public Component, public Talker {
 public:
  int Word() const override { return 2; }
};

TEST_F(ComponentTypeTest, ATypeFirstMadeAfterQuestionsOfOthersIsAnsweredAsWell) {
  GameObject* go = GameObject::Create("Late");
  Component* stone = go->AddComponent<Stone>();
  EXPECT_EQ(ComponentAs<Talker>(stone), nullptr);
  EXPECT_EQ(ComponentAs<Stone>(stone), stone);
  Component* late = go->AddComponent<LateTalker>();
  for (int round = 0; round < 2; ++round) {
    EXPECT_EQ(ComponentAs<Talker>(late), dynamic_cast<Talker*>(late));
    EXPECT_EQ(ComponentAs<Stone>(late), nullptr);
    EXPECT_EQ(ComponentAs<Talker>(stone), nullptr);
  }
  EXPECT_EQ(ComponentAs<Talker>(late)->Word(), 2);
}

TEST_F(ComponentTypeTest, CopiesAreOfTheTypeTheyWereMadeAs) {
  GameObject* original = GameObject::Create("Original");
  original->AddComponent<Puppy>();
  original->AddComponent<Mimic>();
  original->AddComponent<Parrot>();
  GameObject* copy = Instantiate(*original);
  ASSERT_NE(copy, nullptr);
  for (const auto& c : copy->components())
    EXPECT_EQ(ComponentAs<Talker>(c.get()), dynamic_cast<Talker*>(c.get()));
  EXPECT_NE(copy->GetComponent<Puppy>(), nullptr);
  EXPECT_NE(copy->GetComponent<Talker>(), nullptr);
  // The Mimic's copy is an Animal only, whatever its original was.
  EXPECT_EQ(copy->GetComponent<Mimic>(), nullptr);
  EXPECT_EQ(copy->GetComponents<Animal>().size(), 3u);
  EXPECT_NE(original->GetComponent<Mimic>(), nullptr);
}

TEST_F(ComponentTypeTest, RectangleTransformsAreKnownByTheirType) {
  GameObject* plain = GameObject::Create("Plain");
  GameObject* rect = GameObject::Create("Rect", TransformKind::Rect);
  EXPECT_EQ(plain->rectTransform(), nullptr);
  EXPECT_EQ(rect->rectTransform(), dynamic_cast<RectTransform*>(&rect->transform()));
  EXPECT_NE(rect->rectTransform(), nullptr);
  EXPECT_EQ(plain->GetComponent<Transform>(), &plain->transform());
}

}  // namespace
}  // namespace engine::testing
