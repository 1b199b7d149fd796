// 2D rigid bodies at the fixed steps: the fall under gravity step by step, kinematic bodies held
// by code and released again, the automatic mass, and bodies that are switched off or gone.
#include "engine/physics/rigidbody2d.h"

#include <gtest/gtest.h>

#include "engine/objects/clone.h"
#include "engine/objects/game_object.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/physics2d.h"
#include "tests/support/engine_fixture.h"

namespace engine::testing {
namespace {

using Rigidbody2DTest = EngineTest;

Rigidbody2D* MakeBody(Vector3 at) {
  GameObject* go = GameObject::Create("Holder");
  go->transform().localPosition = at;
  return go->AddComponent<Rigidbody2D>();
}

// Semi-implicit steps of 0.02 s from rest: after n steps y fell g dt^2 n(n+1)/2.
float FallAfter(int steps, float g = 9.81f) {
  const float dt = 0.02f;
  return g * dt * dt * steps * (steps + 1) / 2;
}

TEST_F(Rigidbody2DTest, ADynamicBodyFallsUnderGravityAtEachFixedStepKeepingItsDepth) {
  Rigidbody2D* body = MakeBody({2, 150, 3});
  GameObject* jumper = GameObject::Create("Jumper");
  jumper->transform().SetParent(&body->transform(), false);
  Tick(1);  // 0.1 s: five steps
  EXPECT_NEAR(body->transform().position().y, 150 - FallAfter(5), 1e-4);
  EXPECT_NEAR(body->velocity.y, -9.81f * 0.1f, 1e-4);
  EXPECT_FLOAT_EQ(body->transform().position().x, 2);
  EXPECT_FLOAT_EQ(body->transform().position().z, 3);
  // What the body holds falls with it.
  EXPECT_NEAR(jumper->transform().position().y, 150 - FallAfter(5), 1e-4);
  Tick(9);  // one second in all
  EXPECT_NEAR(body->transform().position().y, 150 - FallAfter(50), 1e-3);
}

TEST_F(Rigidbody2DTest, NoStepRunsInAFrameShorterThanOneAndGravityAndScaleAreRead) {
  Rigidbody2D* body = MakeBody({0, 0, 0});
  Tick(1, 0.015);
  EXPECT_FLOAT_EQ(body->transform().position().y, 0);
  Physics2D::set_gravity({1, 0});
  body->gravityScale = 2;
  Tick(1, 0.005);  // the first step completes
  EXPECT_NEAR(body->velocity.x, 2 * 0.02f, 1e-6);
  EXPECT_NEAR(body->transform().position().x, 2 * 0.02f * 0.02f, 1e-7);
  EXPECT_FLOAT_EQ(body->transform().position().y, 0);
}

TEST_F(Rigidbody2DTest, AKinematicBodyStopsAndStaysWhereCodePutsItThenFallsAgainFromRest) {
  Rigidbody2D* body = MakeBody({0, 100, 0});
  Tick(10);
  ASSERT_LT(body->velocity.y, -9);
  body->set_isKinematic(true);
  EXPECT_EQ(body->velocity, (Vector2{}));
  body->transform().set_position({5, 7, 0});
  Tick(10);
  EXPECT_EQ(body->transform().position(), (Vector3{5, 7, 0}));
  body->set_isKinematic(false);
  EXPECT_EQ(body->bodyType(), RigidbodyType2D::Dynamic);
  Tick(1);
  EXPECT_NEAR(body->transform().position().y, 7 - FallAfter(5), 1e-4);
}

TEST_F(Rigidbody2DTest, AKinematicBodyMovesByAVelocityCodeGivesIt) {
  Rigidbody2D* body = MakeBody({0, 0, 0});
  body->set_bodyType(RigidbodyType2D::Kinematic);
  body->velocity = {1, 0};
  Tick(1);
  EXPECT_NEAR(body->transform().position().x, 0.1f, 1e-5);
  EXPECT_FLOAT_EQ(body->transform().position().y, 0);
}

TEST_F(Rigidbody2DTest, TheAutomaticMassIsTheScaledAreaOfTheBoxColliders) {
  Rigidbody2D* body = MakeBody({0, 0, 0});
  EXPECT_FLOAT_EQ(body->mass(), 1);
  body->useAutoMass = true;
  EXPECT_GT(body->mass(), 0);  // no collider: a small mass, never 0
  body->gameObject().AddComponent<BoxCollider2D>()->size = {2, 3};
  body->transform().localScale = {2, 1, 1};
  EXPECT_FLOAT_EQ(body->mass(), 12);
}

TEST_F(Rigidbody2DTest, BodiesSwitchedOffOnInactiveObjectsOrDestroyedDoNotMoveAndCopiesFall) {
  Rigidbody2D* off = MakeBody({0, 0, 0});
  off->set_enabled(false);
  Rigidbody2D* hidden = MakeBody({1, 0, 0});
  hidden->gameObject().SetActive(false);
  Rigidbody2D* gone = MakeBody({2, 0, 0});
  Destroy(&gone->gameObject());
  GameObject* copy = Instantiate(gone->gameObject());
  Tick(2);
  EXPECT_FLOAT_EQ(off->transform().position().y, 0);
  EXPECT_FLOAT_EQ(hidden->transform().position().y, 0);
  EXPECT_LT(copy->transform().position().y, 0);
}

}  // namespace
}  // namespace engine::testing
