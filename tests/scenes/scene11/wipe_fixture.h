// A test fixture for the wipe game: the story fixture's engine (10 frames a second) with a main
// camera, the touch dispatcher, and the wipe controller with its mask over a 5 x 2 dust sprite
// at (0, -1) that a press's ray meets; a brush of a given texture size; presses, moves and
// releases of the finger at world points; and the wipe game's static state put back after each
// test.
//
//   class MaskTest : public Bomsel::WipeTests::WipeTest {};
//   TEST_F(MaskTest, Stamps) {
//     MakeWipeGame(50, 50);
//     Press({0, -1});
//     Tick();
//   }
#pragma once

#include <memory>

#include "content/kit/world.h"
#include "engine/camera.h"
#include "engine/input.h"
#include "engine/io/render_texture.h"
#include "engine/objects/game_object.h"
#include "engine/objects/sprite_renderer.h"
#include "engine/physics/collider.h"
#include "scenes/scene11/cleaning.h"
#include "scenes/scene11/input_manager.h"
#include "scenes/scene11/mask_camera.h"
#include "tests/story/story_fixture.h"

namespace Bomsel::WipeTests {

class WipeTest : public StoryTests::StoryTest {
 protected:
  void SetUp() override {
    StoryTest::SetUp();
    content::kit::MakeCamera();
  }

  // The game, its controller started in the next frame; a brush of w x h opaque texels.
  void MakeWipeGame(int brush_width, int brush_height) {
    manager_ = engine::GameObject::Create("InputManager")->AddComponent<InputManager>();
    engine::GameObject* controller = engine::GameObject::Create("CleaningController");
    dust_ = engine::GameObject::Create("dust");
    dust_->transform().SetParent(&controller->transform(), false);
    dust_->transform().set_position({0, -1, 0});
    auto* sprite = dust_->AddComponent<engine::SpriteRenderer>();
    sprite->size = {5, 2};
    dust_->AddComponent<engine::BoxCollider>()->size = {5, 2, 0.2f};
    mask_ = engine::GameObject::Create("MaskCamera")->AddComponent<MaskCamera>();
    mask_->dust = dust_;
    auto brush = std::make_shared<engine::Texture2D>(brush_width, brush_height);
    for (int y = 0; y < brush_height; ++y) {
      for (int x = 0; x < brush_width; ++x)
        brush->SetPixel(x, y, {255, 255, 255, 255});
    }
    mask_->eraser_material = {brush, {engine::BlendMode::Alpha}};
    cleaning_ = controller->AddComponent<Cleaning>();
  }

  // Screen pixels of a world point.
  static engine::Vector2 Screen(engine::Vector2 world) {
    const engine::Vector3 s = engine::Camera::main()->WorldToScreenPoint({world.x, world.y, 0});
    return {s.x, s.y};
  }
  // The finger at the next frame: the mouse, which is also touch 0 on a computer.
  void Press(engine::Vector2 world) { Pointer(&engine::Input::PointerDown, world); }
  void Move(engine::Vector2 world) { Pointer(&engine::Input::PointerMove, world); }
  void Release(engine::Vector2 world) { Pointer(&engine::Input::PointerUp, world); }

  int Painted() const {
    const engine::RenderTexture& target = mask_->target();
    int painted = 0;
    for (int y = 0; y < target.height(); ++y) {
      for (int x = 0; x < target.width(); ++x)
        painted += target.GetPixel(x, y).a != 0;
    }
    return painted;
  }
  float DustOpacity() const { return dust_->GetComponent<engine::SpriteRenderer>()->color.a; }

  InputManager* manager_ = nullptr;
  MaskCamera* mask_ = nullptr;
  Cleaning* cleaning_ = nullptr;
  engine::GameObject* dust_ = nullptr;

 private:
  void Pointer(void (engine::Input::*action)(int, engine::Vector2), engine::Vector2 world) {
    engine::Input& input = engine().input();
    (input.*action)(engine::Input::kMousePointer, Screen(world));
  }
};

}  // namespace Bomsel::WipeTests
