/*
 * Paints textured quads into an in-memory grid of 8-bit RGBA pixels on the processor and copies
 * regions of it out to a texture. A quad passes from corner positions to a clipped range of
 * pixels, then for each pixel to an interpolated texture coordinate, a nearest texel, a tint and a
 * blend with what is already stored. Rows here count from the bottom while texture rows count from
 * the top, so both drawing and reading back flip the row.
 */
#include "engine/io/render_texture.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/log.h"

namespace engine {
namespace {

uint8_t ToByte(float value) {
  return static_cast<uint8_t>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255));
}

Vector2 Mix(Vector2 a, Vector2 b, float t) {
  return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
}

Color32 Blend(Color32 under, Color over, BlendMode blend) {
  if (blend == BlendMode::Replace)
    return {ToByte(over.r), ToByte(over.g), ToByte(over.b), ToByte(over.a)};
  // Colour is not divided by the resulting opacity: white at opacity 0.5 over transparent black
  // stores a grey of about 128, with opacity about 128.
  const float keep = 1 - over.a;
  const auto mix = [&](uint8_t d, float s) { return ToByte(s * over.a + d / 255.0f * keep); };
  return {mix(under.r, over.r), mix(under.g, over.g), mix(under.b, over.b),
          ToByte(over.a + under.a / 255.0f * keep)};
}

// The first pixel whose centre lies at or after `edge` (normalised) on an axis of `size` pixels.
int FirstCentreFrom(float edge, int size) {
  // Pixel i has its centre at (i + 0.5) / size, so this solves for the smallest i. With edge 0.5
  // and size 3 it gives 1, whose centre is exactly 0.5: a quad starting there draws pixel 1, one
  // ending there stops before it, so quads sharing an edge never draw a pixel twice.
  return static_cast<int>(std::ceil(edge * static_cast<float>(size) - 0.5f));
}

}  // namespace

RenderTexture::RenderTexture(int width, int height) {
  if (width < 1 || height < 1 || width > Texture2D::kMaxSize || height > Texture2D::kMaxSize) {
    Log::Error("RenderTexture: size " + std::to_string(width) + " x " + std::to_string(height) +
               " is out of range; the target is empty");
    // Width and height stay 0 and the pixels empty, which the other methods rely on to do nothing.
    return;
  }
  width_ = width;
  height_ = height;
  pixels_.resize(static_cast<size_t>(width) * static_cast<size_t>(height));
}

void RenderTexture::Clear(Color32 color) {
  std::fill(pixels_.begin(), pixels_.end(), color);
}

void RenderTexture::DrawQuad(const std::array<QuadCorner, 4>& corners, const Texture2D& texture,
                             Color tint, BlendMode blend) {
  if (pixels_.empty() || texture.width() == 0 || texture.height() == 0)
    return;
  const QuadCorner& upper_left = corners[0];
  const QuadCorner& upper_right = corners[1];
  const QuadCorner& lower_right = corners[2];
  const QuadCorner& lower_left = corners[3];
  // Only these two opposite corners set the box; the other two contribute just their texture
  // coordinates.
  const float left = std::min(upper_left.position.x, lower_right.position.x);
  const float right = std::max(upper_left.position.x, lower_right.position.x);
  const float bottom = std::min(upper_left.position.y, lower_right.position.y);
  const float top = std::max(upper_left.position.y, lower_right.position.y);
  if (right <= left || top <= bottom)
    return;
  const int first_column = std::max(FirstCentreFrom(left, width_), 0);
  const int end_column = std::min(FirstCentreFrom(right, width_), width_);
  const int first_row = std::max(FirstCentreFrom(bottom, height_), 0);
  const int end_row = std::min(FirstCentreFrom(top, height_), height_);
  // Texture coordinates run from the quad's left edge (s) and bottom edge (t), whichever way
  // its corners were given.
  const bool mirrored_x = upper_left.position.x > lower_right.position.x;
  // A swapped quad flips the weight so each texture coordinate stays with its own corner.
  const bool mirrored_y = upper_left.position.y < lower_right.position.y;
  for (int row = first_row; row < end_row; ++row) {
    float t =
        ((static_cast<float>(row) + 0.5f) / static_cast<float>(height_) - bottom) / (top - bottom);
    if (mirrored_y)
      t = 1 - t;
    for (int column = first_column; column < end_column; ++column) {
      float s = ((static_cast<float>(column) + 0.5f) / static_cast<float>(width_) - left) /
                (right - left);
      if (mirrored_x)
        s = 1 - s;
      const Vector2 uv =
          Mix(Mix(lower_left.uv, lower_right.uv, s), Mix(upper_left.uv, upper_right.uv, s), t);
      // A coordinate of 1 would give the index one past the end, so it is clamped to the last
      // texel; coordinates beyond 0 ... 1 repeat the edge.
      const int texel_x =
          std::clamp(static_cast<int>(std::floor(uv.x * texture.width())), 0, texture.width() - 1);
      const int texel_row = std::clamp(static_cast<int>(std::floor(uv.y * texture.height())), 0,
                                       texture.height() - 1);
      const Color32 texel = texture.GetPixel(texel_x, texture.height() - 1 - texel_row);
      const Color source = {texel.r / 255.0f * tint.r, texel.g / 255.0f * tint.g,
                            texel.b / 255.0f * tint.b, texel.a / 255.0f * tint.a};
      Color32& pixel = pixels_[static_cast<size_t>(row) * width_ + column];
      pixel = Blend(pixel, source, blend);
    }
  }
}

void RenderTexture::DrawQuad(const std::array<QuadCorner, 4>& corners, const Material& material) {
  if (!material.mainTexture)
    return;
  // Each pass blends over the result of the one before, so two Alpha passes of a half-opaque texel
  // on a clear target reach about 0.75 opacity.
  for (BlendMode pass : material.passes)
    DrawQuad(corners, *material.mainTexture, Color::White(), pass);
}

Color32 RenderTexture::GetPixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_)
    return {};
  return pixels_[static_cast<size_t>(y) * width_ + x];
}

void RenderTexture::ReadPixels(PixelRect source, Texture2D& into, int x, int y) const {
  const int first_column = std::max(source.x, 0);
  const int end_column = std::min(source.x + source.width, width_);
  const int first_row = std::max(source.y, 0);
  const int end_row = std::min(source.y + source.height, height_);
  for (int row = first_row; row < end_row; ++row) {
    // Subtracting the unclipped source.y keeps the offset when the rectangle starts below the
    // target: with source.y = -5 and y = 0, row 0 lands 5 rows above the texture's bottom.
    const int into_row = into.height() - 1 - (y + row - source.y);
    for (int column = first_column; column < end_column; ++column)
      into.SetPixel(x + column - source.x, into_row,
                    pixels_[static_cast<size_t>(row) * width_ + column]);
  }
}

}  // namespace engine
