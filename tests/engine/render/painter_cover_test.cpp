// Boxes painted over by later opaque boxes: what shows between and around the covers, under
// half-clear boxes and beside clipped covers, is what painting every box whole would show.
#include <gtest/gtest.h>

#include "engine/render/blend_rows.h"
#include "engine/render/painter.h"
#include "engine/render/surface.h"

namespace engine {
namespace {

constexpr int kWidth = 100, kHeight = 60;

// A box over columns left .. right and rows top .. bottom (counted from the top).
DrawItem Box(int left, int top, int right, int bottom, Color32 color) {
  DrawItem item;
  item.rect = {static_cast<float>(left), static_cast<float>(kHeight - bottom),
               static_cast<float>(right - left), static_cast<float>(bottom - top)};
  item.color = color;
  return item;
}

uint32_t WordOf(Color32 c) {
  return 0xFF000000u | (uint32_t{c.r} << 16) | (uint32_t{c.g} << 8) | c.b;
}

constexpr Color32 kBack{10, 10, 10, 255}, kRed{255, 0, 0, 255}, kBlue{0, 0, 255, 255},
    kCyan{0, 255, 255, 255}, kGray{128, 128, 128, 255}, kGreen{0, 255, 0, 128},
    kYellow{255, 255, 0, 255}, kMagenta{255, 0, 255, 255};

TEST(PainterCovers, WhatShowsIsWhatEveryBoxPaintedWholeShows) {
  DrawList list;
  list.width = kWidth;
  list.height = kHeight;
  list.background = kBack;
  list.items = {Box(0, 0, 60, 60, kRed),      Box(5, 5, 15, 15, kCyan),      // hidden whole below
                Box(0, 0, 30, 30, kBlue),     Box(0, 0, 20, 20, kGray),      // covers the cyan box
                Box(20, 10, 80, 50, kGreen),  Box(40, 0, 100, 20, kYellow),  // half clear; clipped
                Box(10, 40, 50, 55, kMagenta)};
  // The yellow box shows, and covers, only inside its clip.
  list.items[5].clipped = true;
  list.items[5].clip = {70, static_cast<float>(kHeight - 20), 30, 20};
  Painter painter(kDefaultFontFile);
  Pixels out;
  painter.Paint(list, out);
  const uint32_t green = WordOf(kGreen);
  const uint32_t half = Weight(kGreen.a);
  const struct {
    int x, y;
    uint32_t expected;
    const char* what;
  } cases[] = {
      {10, 10, WordOf(kGray), "the cover over a hidden box"},
      {17, 17, WordOf(kGray), "the cover beside the hidden box"},
      {25, 5, WordOf(kBlue), "a box beside a cover"},
      {25, 25, BlendPixel(green, WordOf(kBlue), half), "a half-clear box over a cover"},
      {45, 35, BlendPixel(green, WordOf(kRed), half), "a half-clear box over the first box"},
      {50, 10, BlendPixel(green, WordOf(kRed), half), "outside a cover's clip"},
      {65, 5, WordOf(kBack), "outside every box and the cover's clip"},
      {80, 10, WordOf(kYellow), "inside a cover's clip"},
      {25, 45, WordOf(kMagenta), "the last cover"},
      {5, 50, WordOf(kRed), "the first box left of the last cover"},
      {55, 52, WordOf(kRed), "the first box right of the last cover"},
      {59, 59, WordOf(kRed), "the first box's last pixel"},
      {60, 59, WordOf(kBack), "past the first box"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(out.words[static_cast<size_t>(c.y) * kWidth + c.x], c.expected)
        << c.what << " at " << c.x << ", " << c.y;
  }
}

}  // namespace
}  // namespace engine
