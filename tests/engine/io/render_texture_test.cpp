#include "engine/io/render_texture.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/log.h"

namespace engine {
namespace {

constexpr Color32 kClear = {0, 0, 0, 0};
constexpr Color32 kWhite = {255, 255, 255, 255};

// The quad over the normalised rectangle, texture right way up.
std::array<QuadCorner, 4> Quad(float left, float bottom, float right, float top) {
  return {{{{left, top}, {0, 1}},
           {{right, top}, {1, 1}},
           {{right, bottom}, {1, 0}},
           {{left, bottom}, {0, 0}}}};
}

int Painted(const RenderTexture& target) {
  int painted = 0;
  for (int y = 0; y < target.height(); ++y) {
    for (int x = 0; x < target.width(); ++x)
      painted += target.GetPixel(x, y).a != 0;
  }
  return painted;
}

TEST(RenderTexture, AQuadPaintsThePixelsWhoseCentresItCovers) {
  RenderTexture target(150, 60);
  Texture2D brush(1, 1);
  brush.SetPixel(0, 0, kWhite);
  // Columns 70 ... 79 and rows 25 ... 34: a 10 x 10 stamp centred on (75, 30).
  target.DrawQuad(Quad(70 / 150.0f, 25 / 60.0f, 80 / 150.0f, 35 / 60.0f), brush, Color::White(),
                  BlendMode::Alpha);
  EXPECT_EQ(Painted(target), 100);
  EXPECT_EQ(target.GetPixel(70, 25), kWhite);
  EXPECT_EQ(target.GetPixel(79, 34), kWhite);
  EXPECT_EQ(target.GetPixel(69, 30), kClear);
  EXPECT_EQ(target.GetPixel(80, 30), kClear);
  EXPECT_EQ(target.GetPixel(75, 24), kClear);
  EXPECT_EQ(target.GetPixel(75, 35), kClear);

  target.Clear(kClear);
  EXPECT_EQ(Painted(target), 0);
}

TEST(RenderTexture, TextureCoordinatesPickTheTexelsAndQuadsClipAtTheEdges) {
  // 2 x 2, rows from the top: red, green / blue, transparent.
  Texture2D texture(2, 2);
  texture.SetPixel(0, 0, {255, 0, 0, 255});
  texture.SetPixel(1, 0, {0, 255, 0, 255});
  texture.SetPixel(0, 1, {0, 0, 255, 255});
  RenderTexture target(4, 4);
  target.DrawQuad(Quad(0, 0, 1, 1), texture, Color::White(), BlendMode::Replace);
  EXPECT_EQ(target.GetPixel(0, 3), (Color32{255, 0, 0, 255}));  // upper left
  EXPECT_EQ(target.GetPixel(3, 3), (Color32{0, 255, 0, 255}));
  EXPECT_EQ(target.GetPixel(0, 0), (Color32{0, 0, 255, 255}));  // lower left
  EXPECT_EQ(target.GetPixel(3, 0), kClear);
  EXPECT_EQ(Painted(target), 12);

  // Texture coordinates turned upside down show the texture upside down.
  std::array<QuadCorner, 4> flipped = Quad(0, 0, 1, 1);
  for (QuadCorner& corner : flipped)
    corner.uv.y = 1 - corner.uv.y;
  target.DrawQuad(flipped, texture, Color::White(), BlendMode::Replace);
  EXPECT_EQ(target.GetPixel(0, 0), (Color32{255, 0, 0, 255}));

  // Half of a quad hanging over the left edge paints only what lies inside.
  target.Clear(kClear);
  target.DrawQuad(Quad(-0.5f, 0, 0.5f, 1), texture, Color::White(), BlendMode::Replace);
  EXPECT_EQ(target.GetPixel(0, 3), (Color32{0, 255, 0, 255}));
  EXPECT_EQ(target.GetPixel(2, 3), kClear);
}

TEST(RenderTexture, AlphaBlendingAddsCoverageAndEveryPassDraws) {
  auto half = std::make_shared<Texture2D>(1, 1);
  half->SetPixel(0, 0, {255, 255, 255, 128});
  RenderTexture target(2, 1);
  Material material{half, {BlendMode::Alpha}};
  target.DrawQuad(Quad(0, 0, 0.5f, 1), material);
  EXPECT_EQ(target.GetPixel(0, 0).a, 128);
  EXPECT_EQ(target.GetPixel(0, 0).r, 128);
  material.passes = {BlendMode::Alpha, BlendMode::Alpha};
  target.DrawQuad(Quad(0.5f, 0, 1, 1), material);
  EXPECT_EQ(target.GetPixel(1, 0).a, 192);  // 128 and half of what was left
  // A tint scales the texel; a material without texture draws nothing.
  target.Clear(kClear);
  target.DrawQuad(Quad(0, 0, 1, 1), *half, {1, 0, 1, 0.5f}, BlendMode::Replace);
  EXPECT_EQ(target.GetPixel(1, 0), (Color32{255, 0, 255, 64}));
  target.Clear(kClear);
  target.DrawQuad(Quad(0, 0, 1, 1), Material{});
  EXPECT_EQ(Painted(target), 0);
}

TEST(RenderTexture, ReadPixelsCopiesARectangleUprightAndExactly) {
  RenderTexture target(3, 2);
  Texture2D one(1, 1);
  one.SetPixel(0, 0, {10, 20, 30, 1});  // the faintest alpha survives the copy
  target.DrawQuad(Quad(0, 0, 1 / 3.0f, 0.5f), one, Color::White(), BlendMode::Replace);
  Texture2D copy(3, 2);
  target.ReadPixels({0, 0, 3, 2}, copy, 0, 0);
  // The target's lower-left pixel is the texture's lower-left one: row 1 from the top.
  EXPECT_EQ(copy.GetPixel(0, 1), (Color32{10, 20, 30, 1}));
  EXPECT_EQ(copy.GetPixel(0, 0), kClear);

  // A rectangle reaching past the target copies what lies inside, at the given place.
  Texture2D small(2, 2);
  target.ReadPixels({-1, -1, 3, 3}, small, 0, 0);
  EXPECT_EQ(small.GetPixel(1, 0), (Color32{10, 20, 30, 1}));
}

TEST(RenderTexture, AnOutOfRangeSizeIsLoggedAndDrawsNothing) {
  LogCapture log;
  RenderTexture target(0, 60);
  Texture2D one(1, 1);
  target.DrawQuad(Quad(0, 0, 1, 1), one, Color::White(), BlendMode::Replace);
  EXPECT_EQ(target.width(), 0);
  EXPECT_EQ(target.GetPixel(0, 0), kClear);
  ASSERT_EQ(log.Entries().size(), 1u);
  EXPECT_EQ(log.Entries()[0].message,
            "RenderTexture: size 0 x 60 is out of range; the target is empty");
}

}  // namespace
}  // namespace engine
