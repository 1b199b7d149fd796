#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <iterator>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "engine/objects/game_object.h"
#include "engine/objects/object.h"
#include "engine/objects/transform.h"
#include "tests/support/engine_fixture.h"

namespace engine::testing {
namespace {

using ::testing::ElementsAre;

constexpr float kTolerance = 1e-4f;

void ExpectNear(Vector3 actual, Vector3 expected) {
  EXPECT_NEAR(actual.x, expected.x, kTolerance);
  EXPECT_NEAR(actual.y, expected.y, kTolerance);
  EXPECT_NEAR(actual.z, expected.z, kTolerance);
}

std::vector<std::string> ChildNames(const Transform& parent) {
  std::vector<std::string> names;
  for (Transform* child : parent.children())
    names.push_back(child->gameObject().name());
  return names;
}

class ObjectTest : public EngineTest {};

TEST_F(ObjectTest, GameObjectHandleGoesNullAtFlushAndStaysNullAfterSlotReuse) {
  GameObject* doomed = GameObject::Create("Doomed");
  Handle<GameObject> handle = doomed;
  Destroy(doomed);
  EXPECT_EQ(handle.get(), doomed) << "destruction waits for the end of the frame";

  Tick();
  EXPECT_EQ(handle.get(), nullptr);
  EXPECT_FALSE(handle);

  GameObject* fresh = GameObject::Create("Fresh");
  ASSERT_EQ(fresh->id().slot, handle.id().slot) << "the freed slot should be reused";
  EXPECT_EQ(handle.get(), nullptr);
  EXPECT_FALSE(Object::IsAlive(handle.id()));
  EXPECT_EQ(Handle<GameObject>(fresh).get(), fresh);
}

TEST_F(ObjectTest, ComponentHandleGoesNullAtFlushAndStaysNullAfterSlotReuse) {
  GameObject* go = GameObject::Create("Holder");
  auto* doomed = go->AddComponent<Recorder>(&journal_, "doomed");
  Handle<Recorder> handle = doomed;
  Destroy(doomed);
  EXPECT_EQ(handle.get(), doomed);
  EXPECT_EQ(go->GetComponent<Recorder>(), doomed);

  Tick();
  EXPECT_EQ(handle.get(), nullptr);
  EXPECT_EQ(go->GetComponent<Recorder>(), nullptr);

  auto* fresh = go->AddComponent<Recorder>(&journal_, "fresh");
  ASSERT_EQ(fresh->id().slot, handle.id().slot) << "the freed slot should be reused";
  EXPECT_EQ(handle.get(), nullptr);
}

TEST(HandleAcrossEnginesTest, HandleFromAnEndedEngineStaysNull) {
  Handle<GameObject> handle;
  {
    Engine first;
    first.scenes().Register("Test", 0, nullptr);
    first.Boot("Test");
    handle = GameObject::Create("Old");
  }
  Engine second;
  second.scenes().Register("Test", 0, nullptr);
  second.Boot("Test");
  GameObject* fresh = GameObject::Create("New");
  ASSERT_EQ(fresh->id().slot, handle.id().slot);
  EXPECT_EQ(handle.get(), nullptr);
}

TEST_F(ObjectTest, NamesTagsLayersAndFindByName) {
  GameObject* go = GameObject::Create("Player");
  EXPECT_EQ(go->name(), "Player");
  EXPECT_EQ(go->tag, "Untagged");
  EXPECT_EQ(go->layer, 0);
  go->tag = "Hero";
  go->layer = 5;
  go->set_name("Bomsel");
  auto* recorder = go->AddComponent<Recorder>(&journal_, "r");
  EXPECT_EQ(recorder->name(), "Bomsel") << "a component is named after its object";
  EXPECT_EQ(&recorder->gameObject(), go);
  EXPECT_EQ(&recorder->transform(), &go->transform());

  EXPECT_EQ(GameObject::Find("Bomsel"), go);
  EXPECT_EQ(GameObject::Find("Player"), nullptr);
  go->SetActive(false);
  EXPECT_EQ(GameObject::Find("Bomsel"), nullptr) << "Find sees active objects only";
  EXPECT_EQ(go->tag, "Hero");
  EXPECT_EQ(go->layer, 5);
}

TEST_F(ObjectTest, DeactivatingAParentDeactivatesChildrenInHierarchyOnly) {
  GameObject* parent = GameObject::Create("Parent");
  GameObject* child = GameObject::Create("Child");
  GameObject* grandchild = GameObject::Create("Grandchild");
  child->transform().SetParent(&parent->transform());
  grandchild->transform().SetParent(&child->transform());
  auto* recorder = grandchild->AddComponent<Recorder>(&journal_, "g");

  parent->SetActive(false);
  EXPECT_FALSE(parent->activeSelf());
  EXPECT_TRUE(child->activeSelf());
  EXPECT_FALSE(child->activeInHierarchy());
  EXPECT_FALSE(grandchild->activeInHierarchy());
  EXPECT_FALSE(recorder->isActiveAndEnabled());

  child->SetActive(false);
  parent->SetActive(true);
  EXPECT_TRUE(parent->activeInHierarchy());
  EXPECT_FALSE(child->activeInHierarchy()) << "the child's own flag is still off";
  EXPECT_FALSE(grandchild->activeInHierarchy());

  child->SetActive(true);
  EXPECT_TRUE(grandchild->activeInHierarchy());
  EXPECT_TRUE(recorder->isActiveAndEnabled());
  recorder->set_enabled(false);
  EXPECT_FALSE(recorder->isActiveAndEnabled());
}

// The answer is kept between questions: every way an ancestor's switch or the chain of parents
// changes must show at once, at any depth.
TEST_F(ObjectTest, ActivityInTheHierarchyFollowsSwitchesAndParentsAtOnce) {
  GameObject* top = GameObject::Create("Top");
  GameObject* middle = GameObject::Create("Middle");
  GameObject* leaf = GameObject::Create("Leaf");
  GameObject* off = GameObject::Create("Off");
  middle->transform().SetParent(&top->transform());
  leaf->transform().SetParent(&middle->transform());
  off->SetActive(false);
  ASSERT_TRUE(leaf->activeInHierarchy());

  top->SetActive(false);
  EXPECT_FALSE(leaf->activeInHierarchy()) << "two levels up";
  EXPECT_FALSE(middle->activeInHierarchy());
  top->SetActive(true);
  EXPECT_TRUE(leaf->activeInHierarchy());

  middle->transform().SetParent(&off->transform());
  EXPECT_FALSE(leaf->activeInHierarchy()) << "moved under a switched-off object";
  middle->transform().SetParent(nullptr);
  EXPECT_TRUE(leaf->activeInHierarchy()) << "a root again";
  off->SetActive(true);
  leaf->transform().SetParent(&off->transform());
  off->SetActive(false);
  EXPECT_FALSE(leaf->activeInHierarchy());
  EXPECT_TRUE(middle->activeInHierarchy()) << "its old parent line is untouched";

  // A child taken out of a dying parent is a root at once.
  GameObject* parent = GameObject::Create("Parent");
  GameObject* child = GameObject::Create("Child");
  child->transform().SetParent(&parent->transform());
  parent->SetActive(false);
  EXPECT_FALSE(child->activeInHierarchy());
  child->transform().SetParent(nullptr);
  EXPECT_TRUE(child->activeInHierarchy());
}

// The walk up the parents that activeInHierarchy keeps the answer of, written out.
bool ActiveUpTheParents(const GameObject& object) {
  for (const Transform* t = &object.transform(); t; t = t->parent()) {
    if (!t->gameObject().activeSelf())
      return false;
  }
  return true;
}

// After each of a seeded run of switches, re-parentings (up, down, to the top) and objects made
// and destroyed, every object's kept answer is the walk's, asked once and asked again.
TEST_F(ObjectTest, ActivityInTheHierarchyIsTheWalkUpTheParentsAfterEveryChange) {
  std::mt19937 random(7);
  const auto pick = [&random](size_t n) { return static_cast<size_t>(random() % n); };
  std::vector<GameObject*> objects;
  for (int i = 0; i < 12; ++i)
    objects.push_back(GameObject::Create(std::string("o") + std::to_string(i)));
  for (int step = 0; step < 400; ++step) {
    GameObject* object = objects[pick(objects.size())];
    GameObject* other = objects[pick(objects.size())];
    switch (pick(6)) {
      case 0:
      case 1:
        object->SetActive(!object->activeSelf());
        break;
      case 2:
      case 3:
        object->transform().SetParent(&other->transform());  // a cycle is refused
        break;
      case 4:
        object->transform().SetParent(nullptr);
        break;
      default:
        if (objects.size() > 6) {
          // The tree goes with it: whatever stays is what the rest of the run asks.
          std::vector<GameObject*> dying;
          for (GameObject* o : objects) {
            for (const Transform* t = &o->transform(); t; t = t->parent()) {
              if (t == &object->transform())
                dying.push_back(o);
            }
          }
          DestroyImmediate(object);
          for (GameObject* o : dying)
            std::erase(objects, o);
        }
        objects.push_back(GameObject::Create(std::string("made") + std::to_string(step)));
        break;
    }
    for (int ask = 0; ask < 2; ++ask) {
      for (const GameObject* o : objects)
        ASSERT_EQ(o->activeInHierarchy(), ActiveUpTheParents(*o))
            << o->name() << " at step " << step;
    }
  }
}

// A turn is worked out once for its angle and kept: changing the angle, or turning it back to the
// first, must place points anew each time, both ways.
TEST_F(ObjectTest, PointsFollowEachNewTurn) {
  Transform& parent = GameObject::Create("Parent")->transform();
  Transform& child = GameObject::Create("Child")->transform();
  child.SetParent(&parent, false);
  child.localPosition = {1, 0, 0};
  const float turns[] = {90, 180, 90, -90, 0, 0.0f * -1};
  const Vector3 expected[] = {{0, 1, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {1, 0, 0}, {1, 0, 0}};
  for (size_t i = 0; i < std::size(turns); ++i) {
    parent.localEulerAngles.z = turns[i];
    ExpectNear(child.position(), expected[i]);
    ExpectNear(parent.InverseTransformPoint(expected[i]), {1, 0, 0});
  }
}

TEST_F(ObjectTest, SetParentKeepsWorldPlacementOrLocalPlacementOnRequest) {
  GameObject* parent = GameObject::Create("Parent");
  parent->transform().localPosition = {10, 0, 0};
  parent->transform().localEulerAngles = {0, 0, 90};
  parent->transform().localScale = {2, 2, 1};

  GameObject* kept_world = GameObject::Create("KeptWorld");
  kept_world->transform().localPosition = {3, 4, 0};
  kept_world->transform().SetParent(&parent->transform(), true);
  ExpectNear(kept_world->transform().position(), {3, 4, 0});
  EXPECT_NEAR(kept_world->transform().worldRotationZ(), 0, kTolerance);
  ExpectNear(kept_world->transform().lossyScale(), {1, 1, 1});
  // (3, 4) relative to the parent, unrotated by 90 degrees and halved.
  ExpectNear(kept_world->transform().localPosition, {2, 3.5f, 0});

  GameObject* kept_local = GameObject::Create("KeptLocal");
  kept_local->transform().localPosition = {3, 4, 0};
  kept_local->transform().SetParent(&parent->transform(), false);
  ExpectNear(kept_local->transform().localPosition, {3, 4, 0});
  ExpectNear(kept_local->transform().position(), {2, 6, 0});

  kept_local->transform().SetParent(nullptr, true);
  ExpectNear(kept_local->transform().position(), {2, 6, 0});
  EXPECT_EQ(kept_local->transform().parent(), nullptr);
  EXPECT_THAT(ChildNames(parent->transform()), ElementsAre("KeptWorld"));
}

TEST_F(ObjectTest, SetParentRefusesCycles) {
  GameObject* a = GameObject::Create("A");
  GameObject* b = GameObject::Create("B");
  b->transform().SetParent(&a->transform());
  a->transform().SetParent(&b->transform());
  EXPECT_EQ(a->transform().parent(), nullptr);
  EXPECT_EQ(b->transform().parent(), &a->transform());
  EXPECT_EQ(&b->transform().root()->gameObject(), a);
}

struct PositionCase {
  const char* name;
  Vector3 parent_position, parent_rotation, parent_scale;
  Vector3 child_position, child_rotation, child_scale;
  Vector3 grandchild_local;
  Vector3 expected_world;
};

void PrintTo(const PositionCase& c, std::ostream* out) {
  *out << c.name;
}

class WorldPositionTest : public EngineTest, public ::testing::WithParamInterface<PositionCase> {};

TEST_P(WorldPositionTest, ComposesScaleThenRotationThenTranslationDownTheChain) {
  const PositionCase& c = GetParam();
  Transform& parent = GameObject::Create("Parent")->transform();
  Transform& child = GameObject::Create("Child")->transform();
  Transform& grandchild = GameObject::Create("Grandchild")->transform();
  child.SetParent(&parent, false);
  grandchild.SetParent(&child, false);
  parent.localPosition = c.parent_position;
  parent.localEulerAngles = c.parent_rotation;
  parent.localScale = c.parent_scale;
  child.localPosition = c.child_position;
  child.localEulerAngles = c.child_rotation;
  child.localScale = c.child_scale;
  grandchild.localPosition = c.grandchild_local;

  ExpectNear(grandchild.position(), c.expected_world);

  // Setting the world position back gives the same local position.
  grandchild.set_position(c.expected_world);
  ExpectNear(grandchild.localPosition, c.grandchild_local);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WorldPositionTest,
    ::testing::Values(
        PositionCase{"Translation",
                     {1, 2, 0},
                     {},
                     {1, 1, 1},
                     {3, 4, 0},
                     {},
                     {1, 1, 1},
                     {1, 1, 0},
                     {5, 7, 0}},
        PositionCase{
            "Scale", {0, 0, 0}, {}, {2, 3, 1}, {1, 1, 0}, {}, {2, 2, 1}, {1, 1, 0}, {6, 9, 0}},
        PositionCase{"Rotation",
                     {0, 0, 0},
                     {0, 0, 90},
                     {1, 1, 1},
                     {1, 0, 0},
                     {0, 0, 90},
                     {1, 1, 1},
                     {1, 0, 0},
                     {-1, 1, 0}},
        PositionCase{"UniformScaleAndRotation",
                     {10, 0, 0},
                     {0, 0, 90},
                     {2, 2, 1},
                     {1, 0, 0},
                     {},
                     {1, 1, 1},
                     {1, 0, 0},
                     {10, 4, 0}},
        // A stretched parent with a rotated child: the stretch applies in the parent's axes.
        PositionCase{"StretchedParentRotatedChild",
                     {0, 0, 0},
                     {},
                     {2, 1, 1},
                     {0, 0, 0},
                     {0, 0, 90},
                     {1, 1, 1},
                     {1, 0, 0},
                     {0, 1, 0}}),
    [](const ::testing::TestParamInfo<PositionCase>& info) { return info.param.name; });

TEST_F(ObjectTest, SiblingOrderOfChildren) {
  Transform& parent = GameObject::Create("Parent")->transform();
  for (const char* name : {"A", "B", "C", "D"}) {
    GameObject::Create(name)->transform().SetParent(&parent, false);
  }
  EXPECT_EQ(parent.childCount(), 4);
  EXPECT_EQ(parent.Find("C")->GetSiblingIndex(), 2);

  parent.Find("C")->SetAsFirstSibling();
  EXPECT_THAT(ChildNames(parent), ElementsAre("C", "A", "B", "D"));
  parent.Find("C")->SetAsLastSibling();
  EXPECT_THAT(ChildNames(parent), ElementsAre("A", "B", "D", "C"));
  parent.Find("A")->SetSiblingIndex(2);
  EXPECT_THAT(ChildNames(parent), ElementsAre("B", "D", "A", "C"));
  parent.Find("B")->SetSiblingIndex(99);
  EXPECT_THAT(ChildNames(parent), ElementsAre("D", "A", "C", "B")) << "clamped to the end";
  parent.Find("B")->SetSiblingIndex(-5);
  EXPECT_THAT(ChildNames(parent), ElementsAre("B", "D", "A", "C")) << "clamped to the start";

  EXPECT_EQ(parent.GetChild(0)->gameObject().name(), "B");
  EXPECT_EQ(parent.GetChild(3)->gameObject().name(), "C");
  EXPECT_EQ(parent.GetChild(4), nullptr);
  EXPECT_EQ(parent.Find("D")->GetSiblingIndex(), 1);
  EXPECT_EQ(parent.Find("missing"), nullptr);
}

TEST_F(ObjectTest, SiblingOrderOfSceneRoots) {
  GameObject* a = GameObject::Create("A");
  GameObject* b = GameObject::Create("B");
  GameObject* c = GameObject::Create("C");
  Scene* scene = engine_.scenes().activeScene();
  EXPECT_THAT(scene->roots(), ElementsAre(a, b, c));
  EXPECT_EQ(b->transform().GetSiblingIndex(), 1);

  c->transform().SetAsFirstSibling();
  EXPECT_THAT(scene->roots(), ElementsAre(c, a, b));
  b->transform().SetParent(&a->transform());
  EXPECT_THAT(scene->roots(), ElementsAre(c, a));
  b->transform().SetParent(nullptr);
  EXPECT_THAT(scene->roots(), ElementsAre(c, a, b)) << "a new root goes last";
  EXPECT_EQ(b->transform().GetSiblingIndex(), 2);
}

TEST_F(ObjectTest, GetComponentsFindsByTypeAndInChildren) {
  GameObject* parent = GameObject::Create("Parent");
  GameObject* child = GameObject::Create("Child");
  child->transform().SetParent(&parent->transform());
  auto* first = child->AddComponent<Recorder>(&journal_, "first");
  auto* second = child->AddComponent<Recorder>(&journal_, "second");

  EXPECT_EQ(parent->GetComponent<Recorder>(), nullptr);
  EXPECT_THAT(child->GetComponents<Recorder>(), ElementsAre(first, second));
  EXPECT_EQ(parent->GetComponentInChildren<Recorder>(), first);
  EXPECT_EQ(child->GetComponent<Transform>(), &child->transform());
  EXPECT_EQ(child->rectTransform(), nullptr);
  EXPECT_NE(GameObject::Create("Panel", TransformKind::Rect)->rectTransform(), nullptr);

  child->SetActive(false);
  EXPECT_EQ(parent->GetComponentInChildren<Recorder>(), nullptr);
  EXPECT_EQ(parent->GetComponentInChildren<Recorder>(/*include_inactive=*/true), first);
}

}  // namespace
}  // namespace engine::testing
