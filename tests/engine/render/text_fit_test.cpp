// Texts that fit their boxes: set smaller, then cut after a whole letter with an ellipsis, the
// boxes' names too; and the outline that keeps a text readable on its own colour.
#include <gtest/gtest.h>

#include <algorithm>

#include "tests/engine/render/render_fixture.h"

namespace engine::testing {
namespace {

bool IsBright(Color32 c) {
  return c.r > 200 && c.g > 200 && c.b > 200;
}
bool IsDark(Color32 c) {
  return c.r < 60 && c.g < 60 && c.b < 60;
}

class TextFit : public RenderTest {
 protected:
  // The smallest rectangle holding every bright pixel in `r`.
  Rect BrightExtent(Rect r) const {
    int left = 1 << 30, right = -1, bottom = 1 << 30, top = -1;
    for (int y = static_cast<int>(r.y); y < static_cast<int>(r.y + r.height); ++y) {
      for (int x = static_cast<int>(r.x); x < static_cast<int>(r.x + r.width); ++x) {
        if (IsBright(PixelAt(x, y))) {
          left = std::min(left, x), right = std::max(right, x);
          bottom = std::min(bottom, y), top = std::max(top, y);
        }
      }
    }
    if (right < 0)
      return {};
    return {static_cast<float>(left), static_cast<float>(bottom),
            static_cast<float>(right - left + 1), static_cast<float>(top - bottom + 1)};
  }

  GameObject* canvas_ = MakeCanvas("Texts");
};

constexpr Rect kWide{100, 500, 1600, 120};
constexpr Rect kAround{0, 300, 1920, 500};

TEST_F(TextFit, ATextTooWideForItsBoxIsSetSmallerInsideIt) {
  Text* text = MakeText(canvas_, "Title", kWide, "Hello there", 60);
  text->color = Color::White();
  Paint();
  const Rect whole = BrightExtent(kAround);
  ASSERT_GT(whole.height, 30) << "the box holds the text at its size";

  RectTransform* rect = text->gameObject().rectTransform();
  rect->anchoredPosition = {800, 500};
  rect->sizeDelta = {200, 50};  // room for one line only
  Paint();
  const Rect fitted = BrightExtent(kAround);
  EXPECT_GE(fitted.x, 800);
  EXPECT_LE(fitted.x + fitted.width, 1000) << "inside its box, not cut at its edge";
  EXPECT_LT(fitted.height, whole.height * 0.8f) << "smaller type";
  EXPECT_GT(fitted.width, 150) << "the whole text, not cut";
}

TEST_F(TextFit, WhatCannotFitEvenSmallerEndsAfterAWholeLetterWithAnEllipsis) {
  // Room for one line of the smallest size (16 pixels) only.
  Text* text = MakeText(canvas_, "Long", {800, 500, 300, 30}, "WWWWWWWWWWWWWWWWWWWWWWWW", 40);
  text->color = Color::White();
  text->alignment = TextAnchor::MiddleLeft;
  Paint();
  const Rect drawn = BrightExtent(kAround);
  ASSERT_GT(drawn.width, 100);
  EXPECT_GE(drawn.x, 800);
  EXPECT_LE(drawn.x + drawn.width, 1100) << "nothing beyond the box";
  EXPECT_GE(drawn.y, 500);
  EXPECT_LE(drawn.y + drawn.height, 530);
  // The last columns hold the ellipsis: dots on the base line, nothing as tall as a letter.
  const Rect end{drawn.x + drawn.width - 8, drawn.y, 8, drawn.height};
  const Rect dots = BrightExtent(end);
  EXPECT_GT(dots.height, 0);
  EXPECT_LT(dots.height, drawn.height / 3) << "the text ends in dots, not in a cut W";
  EXPECT_LE(dots.y, drawn.y + 1) << "on the base line";
}

// Best fit shrinks a text to fit its box, but not below its smallest size: there the text is
// cut after a whole letter instead, still inside its box.
TEST_F(TextFit, BestFitShrinksATextDownToItsSmallestSizeAndCutsItThere) {
  const std::string says = "Notifications saved: one, two, three, four, five, six";
  Text* text = MakeText(canvas_, "Fitted", {800, 500, 300, 60}, says, 30);
  text->color = Color::White();
  text->resizeTextForBestFit = true;
  Paint();
  const Rect shrunk = BrightExtent(kAround);
  ASSERT_GT(shrunk.width, 250) << "the whole text, set small";
  EXPECT_LT(shrunk.height, 12);

  text->resizeTextMinSize = 20;
  Paint();
  const Rect held = BrightExtent(kAround);
  EXPECT_GT(held.height, 14) << "set at its smallest size, not below";
  EXPECT_GE(held.x, 800);
  EXPECT_LE(held.x + held.width, 1100) << "cut inside its box";
  const Rect end{held.x + held.width - 8, held.y, 8, held.height};
  EXPECT_LT(BrightExtent(end).height, held.height / 3) << "ending in an ellipsis";

  text->resizeTextMinSize = 40;
  Paint();
  EXPECT_LT(BrightExtent(kAround).height, 34) << "never above its own size";
}

TEST_F(TextFit, ABoxesNameFitsItsBox) {
  // A dark box too narrow for its name at the names' size.
  MakeSprite("AVeryLongNameForASmallBox", {0, 0}, {1.5f, 1}, {0.1f, 0.1f, 0.4f, 1});
  Paint();
  // The box: 879 .. 1041 by 486 .. 594; its name in white inside its margin.
  const Rect name = BrightExtent({800, 400, 320, 280});
  ASSERT_GT(name.width, 40) << "a name is written";
  EXPECT_GE(name.x, 883);
  EXPECT_LE(name.x + name.width, 1037);
  EXPECT_LE(name.y + name.height, 590);
}

struct OutlineCase {
  const char* label;
  Color text;
  Color box;
  bool (*outline)(Color32);
};

class TextOutline : public TextFit, public ::testing::WithParamInterface<OutlineCase> {};

TEST_P(TextOutline, MakesATextReadOnItsOwnColour) {
  const OutlineCase& c = GetParam();
  GameObject* box = MakeBox(canvas_, "Panel", {600, 400, 700, 200});
  box->GetComponent<Image>()->color = c.box;
  MakeText(box, "Says", {0, 0, 700, 200}, "Read me", 80)->color = c.text;
  Paint();
  EXPECT_GT(CountIn({600, 400, 700, 200}, c.outline), 300) << c.label;
  // (The panel's own name is written in its upper-left corner.)
  EXPECT_EQ(CountIn({600, 400, 60, 160}, c.outline), 0) << c.label << ": only around the letters";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TextOutline,
    ::testing::Values(OutlineCase{"white on white", Color::White(), Color::White(), IsDark},
                      OutlineCase{"black on black", Color::Black(), Color::Black(), IsBright}),
    [](const ::testing::TestParamInfo<OutlineCase>& info) {
      return "Case" + std::to_string(info.index);
    });

}  // namespace
}  // namespace engine::testing
