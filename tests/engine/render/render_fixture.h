// A booted engine with a main camera and helpers that place sprites in world units and texts on
// canvases, for tests of what a frame shows. The screen is 1920 by 1080; the camera shows 10
// world units from bottom to top, so one unit is 108 pixels and the world's origin lies at the
// screen's middle (960, 540).
//
//   MakeSprite("Front", {0, 0}, {4, 4}, {1, 0, 0, 1}, "up1");
//   Paint();
//   EXPECT_EQ(PixelAt(960, 540), (Color32{255, 0, 0, 255}));
#pragma once

#include <string>

#include "engine/camera.h"
#include "engine/objects/sprite_renderer.h"
#include "engine/render/draw_list.h"
#include "engine/render/surface.h"
#include "tests/engine/ui/ui_fixture.h"
#include "tests/support/painted_frame.h"

namespace engine::testing {

class RenderTest : public UiInputTest {
 protected:
  explicit RenderTest(EngineOptions options = {}) : UiInputTest(std::move(options)) {
    GameObject* go = GameObject::Create("Main Camera");
    go->tag = "MainCamera";
    go->transform().localPosition = {0, 0, -10};
    camera_ = go->AddComponent<Camera>();
    camera_->orthographicSize = 5;
    camera_->backgroundColor = {0.2f, 0.4f, 0.6f, 1};
    camera_->clearFlags = CameraClearFlags::SolidColor;
  }

  static SpriteRenderer* MakeSprite(std::string name, Vector2 at, Vector2 size, Color color,
                                    std::string layer = "Default", int order = 0) {
    GameObject* go = GameObject::Create(std::move(name));
    go->transform().localPosition = {at.x, at.y, 0};
    auto* sprite = go->AddComponent<SpriteRenderer>();
    sprite->size = size;
    sprite->color = color;
    sprite->sortingLayerName = std::move(layer);
    sprite->sortingOrder = order;
    return sprite;
  }

  // A text at `r` (pixels from the lower-left corner of `parent`'s rectangle).
  static Text* MakeText(GameObject* parent, std::string name, Rect r, std::string says, int size) {
    auto* text = MakeRect(parent, std::move(name), r)->AddComponent<Text>();
    text->text = std::move(says);
    text->fontSize = size;
    text->alignment = TextAnchor::MiddleCenter;
    return text;
  }

  // Paints the frame as it stands now.
  void Paint() {
    surface_.Paint(CollectDrawList());
    picture_ = surface_.Read();
  }

  // The painted pixel at (x, y), counted from the lower-left corner as the engine does.
  Color32 PixelAt(int x, int y) const { return picture_.GetPixel(x, picture_.height() - 1 - y); }

  // How many painted pixels inside `r` pass `test`.
  template <class Test>
  int CountIn(Rect r, Test test) const {
    int count = 0;
    for (int y = static_cast<int>(r.y); y < static_cast<int>(r.y + r.height); ++y) {
      for (int x = static_cast<int>(r.x); x < static_cast<int>(r.x + r.width); ++x)
        count += test(PixelAt(x, y)) ? 1 : 0;
    }
    return count;
  }

  Camera* camera_ = nullptr;
  Surface surface_;
  Texture2D picture_;
};

}  // namespace engine::testing
