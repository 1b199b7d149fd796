// The running engine's frame painted off-screen, for scene tests that check what a player sees:
// the colour at a screen pixel or at a world point as the main camera shows it, and where a named
// box lies in the drawing order. A test target that uses it links engine_render.
//
//   const engine::testing::PaintedFrame frame;
//   EXPECT_EQ(frame.AtWorld(piece->transform().position()), engine::ToColor32(sprite->color));
//   EXPECT_LT(frame.OrderOf("cloud_base"), frame.OrderOf("Hat_red"));
//   EXPECT_GT(frame.ShareOf(frame.OnScreen(*sprite), engine::ToColor32(sprite->color)), 0.5f);
#pragma once

#include <cmath>
#include <optional>
#include <string_view>

#include "engine/camera.h"
#include "engine/objects/sprite_renderer.h"
#include "engine/render/draw_list.h"
#include "engine/render/surface.h"

namespace engine::testing {

// Whether two colours differ by at most `tolerance` in each component.
inline bool Near(Color32 a, Color32 b, int tolerance = 2) {
  const auto close = [&](int x, int y) { return x - y <= tolerance && y - x <= tolerance; };
  return close(a.r, b.r) && close(a.g, b.g) && close(a.b, b.b) && close(a.a, b.a);
}

// Whether the point lies in the rectangle (edges included).
inline bool Holds(Rect r, Vector2 p) {
  return p.x >= r.x && p.x <= r.x + r.width && p.y >= r.y && p.y <= r.y + r.height;
}

// Whether two rectangles share more than an edge.
inline bool Overlap(Rect a, Rect b) {
  return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

// About the box a one-line world text's letters cover: its line high and 0.6 of that a letter
// wide, centred where it is drawn.
inline Rect InkOf(const DrawItem& text) {
  const float height = static_cast<float>(text.font_size);
  const float width = 0.6f * height * static_cast<float>(text.text.size());
  return {text.rect.x + (text.rect.width - width) / 2,
          text.rect.y + (text.rect.height - height) / 2, width, height};
}

class PaintedFrame {
 public:
  PaintedFrame() : list_(CollectDrawList()) {
    Surface surface;
    surface.Paint(list_);
    picture_ = surface.Read();
  }

  // The pixel at (x, y), counted from the lower-left corner as the engine does.
  Color32 At(int x, int y) const { return picture_.GetPixel(x, picture_.height() - 1 - y); }
  // How much of the screen rectangle `r` (pixels from the lower-left corner) is painted within
  // a few steps of `colour`: 0 to 1.
  float ShareOf(Rect r, Color32 colour) const {
    int near = 0;
    int all = 0;
    for (int y = static_cast<int>(r.y); y < static_cast<int>(r.y + r.height); ++y) {
      for (int x = static_cast<int>(r.x); x < static_cast<int>(r.x + r.width); ++x) {
        if (x < 0 || y < 0 || x >= picture_.width() || y >= picture_.height())
          continue;
        ++all;
        near += Near(At(x, y), colour, 3) ? 1 : 0;
      }
    }
    return all == 0 ? 0 : static_cast<float>(near) / static_cast<float>(all);
  }
  // The screen rectangle the main camera shows a sprite's box in.
  static Rect OnScreen(const SpriteRenderer& sprite) {
    const Vector3 at = sprite.transform().position();
    const Vector3 scale = sprite.transform().lossyScale();
    const Vector3 half = {sprite.size.x * std::abs(scale.x) / 2,
                          sprite.size.y * std::abs(scale.y) / 2, 0};
    const Vector3 low = Camera::main()->WorldToScreenPoint(at - half);
    const Vector3 high = Camera::main()->WorldToScreenPoint(at + half);
    return {low.x, low.y, high.x - low.x, high.y - low.y};
  }
  // The pixel where the main camera shows `world`.
  Color32 AtWorld(Vector3 world) const {
    const Vector3 screen = Camera::main()->WorldToScreenPoint(world);
    return At(static_cast<int>(screen.x), static_cast<int>(screen.y));
  }
  // Where the first item drawn with `text` (a box's object name or picture name, a text's
  // words), of `kind` when given, lies in the drawing order, the first beneath; -1 when none is
  // drawn.
  int OrderOf(std::string_view text, std::optional<DrawItem::Kind> kind = {}) const {
    for (size_t i = 0; i < list_.items.size(); ++i) {
      const DrawItem& item = list_.items[i];
      if ((item.text == text || item.picture_name == text) && (!kind || item.kind == *kind))
        return static_cast<int>(i);
    }
    return -1;
  }
  // The first item drawn with `text` (as OrderOf), of `kind` when given, or none.
  const DrawItem* Item(std::string_view text, std::optional<DrawItem::Kind> kind = {}) const {
    const int at = OrderOf(text, kind);
    return at < 0 ? nullptr : &list_.items[static_cast<size_t>(at)];
  }
  const DrawList& list() const { return list_; }

 private:
  DrawList list_;
  Texture2D picture_;
};

}  // namespace engine::testing
