// The world placement a transform keeps between questions must be the very answer the walk up
// its parents gives, bit for bit, after every kind of change: scripted runs and tests compare
// world positions exactly. Each case builds a random hierarchy, asks everything once (so every
// answer is kept), changes one thing, and compares every answer with a walk that keeps nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <random>
#include <string>
#include <vector>

#include "engine/objects/game_object.h"
#include "engine/objects/object.h"
#include "engine/objects/transform.h"
#include "engine/objects/watched.h"
#include "tests/support/engine_fixture.h"

namespace engine::testing {
namespace {

// The walk up the parents, written out: the same float operations in the same order, nothing
// kept.
Vector3 TurnedBy(Vector3 v, float degrees) {
  const float r = degrees * std::numbers::pi_v<float> / 180.0f;
  const float c = std::cos(r), s = std::sin(r);
  return {v.x * c - v.y * s, v.x * s + v.y * c, v.z};
}

Vector3 WalkedPoint(const Transform& t, Vector3 local) {
  const Vector3 scale = t.localScale;
  const Vector3 scaled{local.x * scale.x, local.y * scale.y, local.z * scale.z};
  const Vector3 in_parent = t.localPosition.get() + TurnedBy(scaled, t.localEulerAngles.z);
  return t.parent() ? WalkedPoint(*t.parent(), in_parent) : in_parent;
}

Vector3 WalkedPosition(const Transform& t) {
  return t.parent() ? WalkedPoint(*t.parent(), t.localPosition) : t.localPosition.get();
}

Vector3 WalkedScale(const Transform& t) {
  if (!t.parent())
    return t.localScale;
  const Vector3 p = WalkedScale(*t.parent());
  const Vector3 s = t.localScale;
  return {p.x * s.x, p.y * s.y, p.z * s.z};
}

float WalkedTurn(const Transform& t) {
  return t.localEulerAngles.z + (t.parent() ? WalkedTurn(*t.parent()) : 0.0f);
}

Vector3 WalkedInverse(const Transform& t, Vector3 world) {
  const Vector3 in_parent = t.parent() ? WalkedInverse(*t.parent(), world) : world;
  const Vector3 d = TurnedBy(in_parent - t.localPosition, -t.localEulerAngles.z);
  const Vector3 s = t.localScale;
  return {s.x ? d.x / s.x : 0, s.y ? d.y / s.y : 0, s.z ? d.z / s.z : 0};
}

std::string Bits(float f) {
  return std::to_string(f) + " (0x" + std::to_string(std::bit_cast<uint32_t>(f)) + ")";
}

void ExpectSameBits(float kept, float walked, const std::string& what) {
  EXPECT_EQ(std::bit_cast<uint32_t>(kept), std::bit_cast<uint32_t>(walked))
      << what << ": kept " << Bits(kept) << ", walked " << Bits(walked);
}

void ExpectSameBits(Vector3 kept, Vector3 walked, const std::string& what) {
  ExpectSameBits(kept.x, walked.x, what + ".x");
  ExpectSameBits(kept.y, walked.y, what + ".y");
  ExpectSameBits(kept.z, walked.z, what + ".z");
}

// Values that round, cancel, flip signs and vanish: zeros of both signs, negatives, fractions
// that have no exact float, large ones.
constexpr float kPositions[] = {0.0f, -0.0f, 1.5f, -3.25f, 100.7f, 1e-3f, -0.1f, 7e4f};
constexpr float kAngles[] = {0.0f, -0.0f, 90.0f, 45.0f, -30.0f, 180.0f, 360.0f, 1000.3f, 0.1f};
constexpr float kScales[] = {1.0f, 0.0f, -0.0f, -1.0f, 2.0f, 0.5f, -0.25f, 3.3f, 1e-4f};
constexpr Vector3 kProbes[] = {{0, 0, 0}, {1, 0, 0}, {-2.5f, 0.75f, 1}, {0.1f, -0.0f, 0}};

enum class Change {
  Position,       // a whole local position written
  PositionAxis,   // one axis moved by += on the watched field
  Turn,           // the z turn written
  Scale,          // a whole local scale written
  ZeroSign,       // a zero written over a zero of the other sign
  ParentKeep,     // a new parent, world placement kept
  ParentLocal,    // a new parent, local placement kept
  ToRoot,         // made a root of the scene
  Sibling,        // moved among its siblings
  Rect,           // a rectangle's anchors and sizes, which leave the world placement alone
  DestroyTree,    // an object destroyed with its children, and a new one made in its place
  CopyPlacement,  // one object placed where another stands, by world answers
};
constexpr Change kChanges[] = {
    Change::Position, Change::PositionAxis, Change::Turn,        Change::Scale,
    Change::ZeroSign, Change::ParentKeep,   Change::ParentLocal, Change::ToRoot,
    Change::Sibling,  Change::Rect,         Change::DestroyTree, Change::CopyPlacement,
};

class TransformCacheTest : public EngineTest {
 protected:
  template <class T, size_t N>
  T Pick(const T (&table)[N]) {
    // Now and then a value that is none of the table's.
    if (std::uniform_int_distribution<int>(0, 3)(random_) == 0)
      return static_cast<T>(std::uniform_real_distribution<float>(-50, 50)(random_));
    return table[std::uniform_int_distribution<size_t>(0, N - 1)(random_)];
  }
  size_t Index(size_t n) { return std::uniform_int_distribution<size_t>(0, n - 1)(random_); }
  Transform& Any() { return objects_[Index(objects_.size())]->transform(); }

  GameObject* Make() {
    const bool rect = Index(3) == 0;
    GameObject* object = GameObject::Create("Object" + std::to_string(made_++),
                                            rect ? TransformKind::Rect : TransformKind::Plain);
    Transform& t = object->transform();
    t.localPosition = {Pick(kPositions), Pick(kPositions), Pick(kPositions)};
    t.localEulerAngles = {0, 0, Pick(kAngles)};
    t.localScale = {Pick(kScales), Pick(kScales), Pick(kScales)};
    // Under one made before it, or a root: chains as deep as the count.
    if (!objects_.empty() && Index(5) != 0)
      t.SetParent(&Any(), false);
    objects_.push_back(object);
    return object;
  }

  // Every answer of every object, asked in the order given, so that each is kept and some are
  // asked again when already kept.
  void AskAll() {
    for (GameObject* object : objects_) {
      const Transform& t = object->transform();
      (void)t.position();
      (void)t.lossyScale();
      (void)t.worldRotationZ();
      (void)t.TransformPoint(kProbes[Index(std::size(kProbes))]);
      // Every parent keeps its share of this point placed back, for the first look after the
      // change to meet.
      (void)t.InverseTransformPoint(kProbes[0]);
    }
  }

  void ExpectAllAsWalked(const std::string& after) {
    // First the point every parent kept placed back before the change, before any other point
    // takes its place.
    for (GameObject* object : objects_) {
      const Transform& t = object->transform();
      ExpectSameBits(t.InverseTransformPoint(kProbes[0]), WalkedInverse(t, kProbes[0]),
                     after + ", " + object->name() + " InverseTransformPoint kept");
    }
    for (GameObject* object : objects_) {
      const Transform& t = object->transform();
      const std::string what = after + ", " + object->name();
      ExpectSameBits(t.position(), WalkedPosition(t), what + " position");
      ExpectSameBits(t.lossyScale(), WalkedScale(t), what + " lossyScale");
      ExpectSameBits(t.worldRotationZ(), WalkedTurn(t), what + " worldRotationZ");
      for (Vector3 probe : kProbes) {
        ExpectSameBits(t.TransformPoint(probe), WalkedPoint(t, probe), what + " TransformPoint");
        ExpectSameBits(t.TransformPoint(probe), WalkedPoint(t, probe), what + " kept point");
        ExpectSameBits(t.InverseTransformPoint(probe), WalkedInverse(t, probe),
                       what + " InverseTransformPoint");
      }
    }
  }

  void Apply(Change change) {
    Transform& t = Any();
    switch (change) {
      case Change::Position:
        t.localPosition = {Pick(kPositions), Pick(kPositions), Pick(kPositions)};
        break;
      case Change::PositionAxis:
        t.localPosition.y += Pick(kPositions);
        break;
      case Change::Turn:
        t.localEulerAngles.z = Pick(kAngles);
        break;
      case Change::Scale:
        t.localScale = {Pick(kScales), Pick(kScales), Pick(kScales)};
        break;
      case Change::ZeroSign:
        t.localPosition = {0.0f, 0.0f, 0.0f};
        t.localScale.x = 0.0f;
        AskAll();
        t.localPosition = {-0.0f, -0.0f, -0.0f};
        t.localScale.x = -0.0f;
        break;
      case Change::ParentKeep:
      case Change::ParentLocal: {
        Transform& parent = Any();
        // SetParent refuses a cycle and leaves the parent as it was.
        t.SetParent(&parent, change == Change::ParentKeep);
        break;
      }
      case Change::ToRoot:
        t.SetParent(nullptr, Index(2) == 0);
        break;
      case Change::Sibling:
        t.SetSiblingIndex(static_cast<int>(Index(4)));
        break;
      case Change::Rect:
        for (GameObject* object : objects_) {
          if (RectTransform* rect = object->rectTransform()) {
            rect->anchoredPosition = {Pick(kPositions), Pick(kPositions)};
            rect->anchorMin = {0, 0};
            rect->sizeDelta = {Pick(kPositions), 10};
          }
        }
        break;
      case Change::DestroyTree: {
        if (objects_.size() < 3)
          break;
        std::vector<GameObject*> doomed;
        CollectTree(t, doomed);
        Destroy(&t.gameObject());
        Tick();
        std::erase_if(objects_, [&](GameObject* o) {
          return std::find(doomed.begin(), doomed.end(), o) != doomed.end();
        });
        for (size_t i = 0; i < doomed.size(); ++i)
          Make();  // likely where the destroyed ones stood in memory
        break;
      }
      case Change::CopyPlacement: {
        const Transform& from = Any();
        t.localPosition = from.position();
        t.localEulerAngles.z = from.worldRotationZ();
        t.localScale = from.lossyScale();
        break;
      }
    }
  }

  static void CollectTree(Transform& t, std::vector<GameObject*>& out) {
    out.push_back(&t.gameObject());
    for (Transform* child : t.children())
      CollectTree(*child, out);
  }

  std::mt19937 random_;
  std::vector<GameObject*> objects_;
  int made_ = 0;
};

struct HierarchyCase {
  uint32_t seed;
  int objects;
  int rounds;  // each round applies every kind of change once, in an order of its own
};

class RandomHierarchyTest : public TransformCacheTest,
                            public ::testing::WithParamInterface<HierarchyCase> {};

TEST_P(RandomHierarchyTest, KeptAnswersMatchTheWalkAfterEveryChange) {
  const HierarchyCase c = GetParam();
  random_.seed(c.seed);
  for (int i = 0; i < c.objects; ++i)
    Make();
  AskAll();
  ExpectAllAsWalked("built");
  std::vector<Change> order(std::begin(kChanges), std::end(kChanges));
  for (int round = 0; round < c.rounds; ++round) {
    std::shuffle(order.begin(), order.end(), random_);
    for (Change change : order) {
      AskAll();
      Apply(change);
      ExpectAllAsWalked("round " + std::to_string(round) + ", change " +
                        std::to_string(static_cast<int>(change)));
      if (HasFailure())
        return;  // one broken state is enough to read
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Hierarchies, RandomHierarchyTest,
                         ::testing::Values(HierarchyCase{1, 2, 10},     // a parent and a child
                                           HierarchyCase{7, 8, 8},      // shallow and wide
                                           HierarchyCase{42, 20, 6},    // deep chains
                                           HierarchyCase{2024, 40, 4},  // many siblings
                                           HierarchyCase{99, 12, 8}));

// A write that turns a zero into one of the other sign is a change: the sign reaches the world
// answers (a scale of -0 stays -0 in the lossy scale, a -0 turn has a sine of -0).
TEST_F(TransformCacheTest, ZeroOfTheOtherSignIsAChange) {
  GameObject* parent = GameObject::Create("Parent");
  GameObject* child = GameObject::Create("Child");
  child->transform().SetParent(&parent->transform(), false);
  parent->transform().localScale = {0.0f, 1, 1};
  parent->transform().localEulerAngles.z = 0.0f;
  child->transform().localPosition = {1, -0.0f, 0};
  const uint64_t before = PlacementChanges::count();
  (void)child->transform().lossyScale();
  (void)child->transform().position();

  parent->transform().localScale.x = -0.0f;
  parent->transform().localEulerAngles.z = -0.0f;
  EXPECT_GT(PlacementChanges::count(), before);
  EXPECT_TRUE(std::signbit(parent->transform().lossyScale().x));
  ExpectSameBits(child->transform().lossyScale(), WalkedScale(child->transform()), "lossyScale");
  ExpectSameBits(child->transform().position(), WalkedPosition(child->transform()), "position");
}

}  // namespace
}  // namespace engine::testing
