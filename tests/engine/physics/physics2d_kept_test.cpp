// The kept point test must give what Physics2D::OverlapPoint, which keeps nothing between
// questions, gives at the same moment, whatever changed since the last question: colliders made,
// destroyed, switched, hidden, moved to another layer, resized or moved (alone or with their
// tray), and the point itself moved. A seeded run of random changes asks both after each one.
#include "engine/physics/physics2d_kept.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "engine/objects/game_object.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/physics2d.h"
#include "tests/engine/physics/physics_fixture.h"

namespace engine::testing {
namespace {

class KeptOverlapPointTest : public PhysicsTest {};

TEST_F(KeptOverlapPointTest, AnswersAsTheSearchOfTheMomentAfterEveryChange) {
  std::mt19937 random(20261221);
  const auto pick = [&random](int n) {
    return static_cast<int>(random() % static_cast<unsigned>(n));
  };
  const auto near = [&random]() {
    return static_cast<float>(static_cast<int>(random() % 9) - 4) * 0.5f;
  };
  GameObject* tray = GameObject::Create("tray");
  std::vector<BoxCollider2D*> boxes;
  const auto make = [&]() {
    BoxCollider2D* box = MakeBox2D("box" + std::to_string(boxes.size()), {near(), near()},
                                   {1 + near() / 2, 1 + near() / 2});
    if (pick(2) == 0)
      box->transform().SetParent(&tray->transform(), false);
    boxes.push_back(box);
  };
  for (int i = 0; i < 8; ++i)
    make();

  KeptOverlapPoint kept_all, kept_masked;
  Vector2 point{0, 0};
  const int masked = 1 << 3;
  for (int step = 0; step < 600; ++step) {
    BoxCollider2D* box = boxes[static_cast<size_t>(pick(static_cast<int>(boxes.size())))];
    const int change = pick(11);
    switch (change) {
      case 0:
        point = {near(), near()};
        break;
      case 1:
        box->transform().localPosition = {near(), near(), 0};
        break;
      case 2:
        tray->transform().localPosition = {near(), near(), 0};
        break;
      case 3:
        tray->transform().localEulerAngles = {0, 0, near() * 20};
        break;
      case 4:
        box->set_enabled(!box->enabled());
        break;
      case 5:
        box->gameObject().SetActive(!box->gameObject().activeSelf());
        break;
      case 6:
        box->gameObject().layer = box->gameObject().layer == 3 ? 0 : 3;
        break;
      case 7:
        box->size = {1 + near() / 2, 1 + near() / 2};
        break;
      case 8:
        box->offset = {near() / 2, near() / 2};
        break;
      case 9:
        if (boxes.size() > 2) {
          std::erase(boxes, box);
          DestroyImmediate(&box->gameObject());
        }
        break;
      default:
        make();
        break;
    }
    // Asked twice: the second answer is the kept one.
    for (int ask = 0; ask < 2; ++ask) {
      SCOPED_TRACE("step " + std::to_string(step) + ", change " + std::to_string(change));
      EXPECT_EQ(kept_all.Find(point, Physics2D::kAllLayers), Physics2D::OverlapPoint(point));
      EXPECT_EQ(kept_masked.Find(point, masked), Physics2D::OverlapPoint(point, masked));
    }
  }
}

}  // namespace
}  // namespace engine::testing
