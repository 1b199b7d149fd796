// A box that stands for a picture without a file shows which picture: shaded by the picture's
// name and labelled with it under its object's name, so a swap of pictures changes its pixels.
#include "engine/render/picture_shade.h"

#include <gtest/gtest.h>

#include "engine/ui/graphic.h"
#include "tests/engine/render/render_fixture.h"

namespace engine::testing {
namespace {

constexpr Color32 kStar{255, 204, 38, 255};

// The pairs a game swaps between must look different, each the same every time.
TEST(PictureShade, IsStableAndTellsSwappedPicturesApart) {
  const struct {
    const char* one;
    const char* other;
  } swaps[] = {{"star_on", "star_off"},
               {"lock_open", "lock_closed"},
               {"lit", "unlit"},
               {"on", "off"},
               {"Scene1", "Scene2"}};
  for (const auto& swap : swaps) {
    EXPECT_NE(PictureShade(swap.one), PictureShade(swap.other)) << swap.one << " / " << swap.other;
    EXPECT_EQ(PictureShade(swap.one), PictureShade(std::string(swap.one)));
  }
  // Worked out from the name alone, not from where a string lies or how this run hashes.
  EXPECT_EQ(PictureShade("star_on"), PictureShade("star_on"));
  EXPECT_EQ(PictureShade("star_on").a, 255);
}

TEST(PictureShade, BlendsWithTheBoxColourAndKeepsItsOpacity) {
  EXPECT_EQ(ShadedBox(kStar, ""), kStar) << "no picture, no shade";
  const Color32 half = ShadedBox({255, 204, 38, 128}, "star_on");
  EXPECT_EQ(half.a, 128);
  const Color32 shade = PictureShade("star_on");
  const Color32 shown = ShadedBox(kStar, "star_on");
  // Between the box's colour and the shade, nearer the box's.
  const auto between = [](uint8_t own, uint8_t tint, uint8_t got) {
    const int lo = std::min(own, tint), hi = std::max(own, tint);
    return got >= lo && got <= hi && std::abs(got - own) <= std::abs(got - tint) + 1;
  };
  EXPECT_TRUE(between(kStar.r, shade.r, shown.r));
  EXPECT_TRUE(between(kStar.g, shade.g, shown.g));
  EXPECT_TRUE(between(kStar.b, shade.b, shown.b));
}

// Two star buttons of one colour, one lit and one not, as the five-star panel shows them.
TEST_F(RenderTest, TwoPictureNamesGiveDifferentPixels) {
  GameObject* canvas = MakeCanvas("Stars");
  auto* lit = MakeBox(canvas, "star1", {100, 100, 140, 140})->GetComponent<Image>();
  auto* unlit = MakeBox(canvas, "star2", {300, 100, 140, 140})->GetComponent<Image>();
  auto* plain = MakeBox(canvas, "star3", {500, 100, 140, 140})->GetComponent<Image>();
  for (Image* star : {lit, unlit, plain})
    star->color = Color::FromBytes(kStar.r, kStar.g, kStar.b, kStar.a);
  lit->sprite = "star_on";
  unlit->sprite = "star_off";
  Paint();
  const Color32 lit_pixel = PixelAt(200, 120), unlit_pixel = PixelAt(400, 120);
  EXPECT_NE(lit_pixel, unlit_pixel);
  EXPECT_EQ(lit_pixel, ShadedBox(kStar, "star_on"));
  EXPECT_EQ(unlit_pixel, ShadedBox(kStar, "star_off"));
  EXPECT_EQ(PixelAt(600, 120), kStar) << "a box without a picture keeps its own colour";

  // The swap a tap makes: the second star lit too. Its box now looks as the first does.
  unlit->sprite = "star_on";
  Paint();
  EXPECT_EQ(PixelAt(400, 120), lit_pixel);
  // Its label names the picture under the object's name: a second line of writing.
  const auto written = [&](Color32 c) { return !Near(c, lit_pixel, 40); };
  EXPECT_GT(CountIn({304, 220, 60, 16}, written), 20) << "the object's name";
  EXPECT_GT(CountIn({304, 200, 60, 16}, written), 20) << "the picture's name under it";
  EXPECT_EQ(CountIn({504, 200, 60, 16}, written), 0) << "no second line without a picture";
}

}  // namespace
}  // namespace engine::testing
