// A booted engine with an orthographic main camera at (0, 0, -10) over a 1920 x 1080 screen
// showing 10 world units top to bottom, and helpers that place boxes, for tests of colliders,
// rays and mouse events.
//
//   BoxCollider2D* box = MakeBox2D("Piece", {2, 0});
//   engine_.input().Tap(ScreenOf({2, 0}));
#pragma once

#include <string>

#include "engine/camera.h"
#include "engine/device.h"
#include "engine/objects/game_object.h"
#include "engine/physics/collider.h"
#include "engine/physics/collider2d.h"
#include "tests/support/engine_fixture.h"

namespace engine::testing {

class PhysicsTest : public EngineTest {
 protected:
  PhysicsTest() {
    Screen::SetResolution(1920, 1080);
    GameObject* go = GameObject::Create("Main Camera");
    go->tag = "MainCamera";
    go->transform().localPosition = {0, 0, -10};
    camera_ = go->AddComponent<Camera>();
  }

  // A box collider of `size` on a new object at `position`.
  static BoxCollider2D* MakeBox2D(std::string name, Vector2 position, Vector2 size = {1, 1}) {
    GameObject* go = GameObject::Create(std::move(name));
    go->transform().localPosition = {position.x, position.y, 0};
    auto* box = go->AddComponent<BoxCollider2D>();
    box->size = size;
    return box;
  }

  static BoxCollider* MakeBox(std::string name, Vector3 position, Vector3 size = {1, 1, 1}) {
    GameObject* go = GameObject::Create(std::move(name));
    go->transform().localPosition = position;
    auto* box = go->AddComponent<BoxCollider>();
    box->size = size;
    return box;
  }

  // The screen pixel that shows a world point of the plane.
  Vector2 ScreenOf(Vector2 world) const {
    const Vector3 screen = camera_->WorldToScreenPoint({world.x, world.y, 0});
    return {screen.x, screen.y};
  }

  Camera* camera_ = nullptr;
};

}  // namespace engine::testing
