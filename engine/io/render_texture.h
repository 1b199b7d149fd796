// A picture that a camera or a brush draws into on the processor: a mask a scene paints with a
// finger and reads back to measure how much of it is painted.
//
// Pixel (0, 0) is the lower-left corner. Quads are drawn in normalised coordinates (0 ... 1 on
// both axes, y up); a pixel is drawn when its centre lies inside the quad (left and bottom edges
// inclusive, right and top exclusive), with the texel of the source texture at its texture
// coordinate (nearest texel, no filtering). Nothing is compressed on the way in or out, so what
// is read back is exactly what was drawn.
//
//   engine::RenderTexture mask(150, 60);
//   mask.Clear({0, 0, 0, 0});
//   mask.DrawQuad({{{0.1f, 0.6f}, {0, 1}}, {{0.2f, 0.6f}, {1, 1}},
//                  {{0.2f, 0.4f}, {1, 0}}, {{0.1f, 0.4f}, {0, 0}}},
//                 brush, engine::Color::White(), engine::BlendMode::Alpha);
//   engine::Texture2D copy(150, 60);
//   mask.ReadPixels({0, 0, 150, 60}, copy, 0, 0);
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/io/texture.h"
#include "engine/math/math.h"

namespace engine {

// How a drawn pixel meets the one beneath it.
enum class BlendMode {
  // Over it by the drawn pixel's opacity: colour s·a + d·(1 − a), opacity a + d_a·(1 − a).
  Alpha,
  // In its place.
  Replace,
};

// What a quad is drawn with: a main texture, drawn once for each pass, each pass with its blend.
struct Material {
  std::shared_ptr<const Texture2D> mainTexture;
  std::vector<BlendMode> passes = {BlendMode::Alpha};
};

// A corner of a drawn quad: where it lies and which point of the texture it shows.
struct QuadCorner {
  Vector2 position;  // normalised, 0 ... 1
  Vector2 uv;        // (0, 0) the texture's lower-left corner, (1, 1) its upper right
};

// A rectangle of pixels: columns x ... x + width − 1, rows y ... y + height − 1.
struct PixelRect {
  int x = 0, y = 0, width = 0, height = 0;
};

class RenderTexture {
 public:
  // Sizes outside 1 ... Texture2D::kMaxSize are logged and give an empty target, which draws
  // and reads nothing.
  RenderTexture(int width, int height);

  int width() const { return width_; }
  int height() const { return height_; }

  // Every pixel becomes `color` (transparent black for a fresh mask).
  void Clear(Color32 color);
  // Draws an axis-aligned quad given by its corners in the order upper left, upper right, lower
  // right, lower left; texture coordinates are interpolated between them. Each texel is tinted
  // by `tint` (component by component). An empty texture draws nothing.
  void DrawQuad(const std::array<QuadCorner, 4>& corners, const Texture2D& texture, Color tint,
                BlendMode blend);
  // The quad drawn once for each of the material's passes, in order, tinted white.
  void DrawQuad(const std::array<QuadCorner, 4>& corners, const Material& material);

  // The pixel at (x, y) counted from the lower left; outside the target, transparent black.
  Color32 GetPixel(int x, int y) const;
  // Every pixel, row by row from the bottom.
  const std::vector<Color32>& pixels() const { return pixels_; }
  // Copies the rectangle `source` (clipped to the target) into `into` with its lower-left
  // corner at column `x`, row `y` counted from the texture's bottom row, so the picture stays
  // upright; pixels falling outside `into` are dropped.
  void ReadPixels(PixelRect source, Texture2D& into, int x, int y) const;

 private:
  int width_ = 0;
  int height_ = 0;
  std::vector<Color32> pixels_;  // row by row from the bottom
};

}  // namespace engine
