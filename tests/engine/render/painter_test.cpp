// Frames painted off-screen, read back pixel by pixel: colours, sorting, fades and texts.
#include <gtest/gtest.h>

#include "engine/animation/animator.h"
#include "engine/log.h"
#include "engine/objects/text_mesh.h"
#include "tests/engine/render/render_fixture.h"
#include "tests/support/animator_controllers.h"

namespace engine::testing {
namespace {

constexpr Color32 kRed{255, 0, 0, 255};
constexpr Color32 kGreen{0, 255, 0, 255};
constexpr Color32 kSky{51, 102, 153, 255};  // the camera's background

// The fixture's red, green, sky and yellow all fail in at least one channel, so what counts is
// near-white text.
bool IsBright(Color32 c) {
  return c.r > 200 && c.g > 200 && c.b > 200;
}

// Two sprites on two layers, overlapping in x 960 .. 1176 (y 324 .. 756); a world text; a
// half-dark cover over the world; a white title above the cover.
class FixtureFrame : public RenderTest {
 protected:
  FixtureFrame() {
    // At 108 pixels a unit Back spans x 960 to 1392 and Front 744 to 1176. Back has the higher
    // order and is made first, so Front can lie on top only by its layer.
    MakeSprite("Back", {2, 0}, {4, 4}, {0, 1, 0, 1}, "Default", 100);
    MakeSprite("Front", {0, 0}, {4, 4}, {1, 0, 0, 1}, "up1", 0);
    GameObject* number = GameObject::Create("Number");
    number->transform().localPosition = {-5, 3, 0};
    auto* mesh = number->AddComponent<TextMesh>();
    mesh->text = "12";
    mesh->color = {255, 255, 0, 255};
    mesh->characterSize = 1;

    GameObject* cover = MakeCanvas("Cover", 10);
    fade_ = cover->AddComponent<CanvasGroup>();
    fade_->alpha = 0.5f;
    // The box has no size of its own; the anchors from (0, 0) to (1, 1) below stretch it over the
    // whole canvas.
    GameObject* dark = MakeBox(cover, "Dark", {0, 0, 0, 0});
    RectTransform* rect = dark->rectTransform();
    rect->anchorMin = {0, 0};
    rect->anchorMax = {1, 1};
    dark->GetComponent<Image>()->color = Color::Black();

    // Order 20 puts the title above the cover of order 10, so the fade does not darken it.
    GameObject* labels = MakeCanvas("Labels", 20);
    MakeText(labels, "Title", kTitle, "Hello", 80)->color = Color::White();
  }

  static constexpr Rect kTitle{100, 900, 600, 120};
  CanvasGroup* fade_ = nullptr;
};

TEST_F(FixtureFrame, BoxesShowTheirColoursInLayerOrderUnderTheFade) {
  // At 0 the cover is not drawn, so the world's colours can be compared exactly.
  fade_->alpha = 0;
  Paint();
  // The samples in this row are Front alone at 850, the overlap at 1050 and Back alone at 1300.
  EXPECT_EQ(PixelAt(850, 400), kRed);
  EXPECT_EQ(PixelAt(1050, 400), kRed) << "up1 draws over Default whatever the orders";
  EXPECT_EQ(PixelAt(1300, 400), kGreen);
  EXPECT_EQ(PixelAt(100, 100), kSky);
  // Front's left edge is 960 - 2 * 108 = 744, so 743 is the last pixel of the background.
  EXPECT_EQ(PixelAt(743, 400), kSky) << "the box ends at its edge";

  fade_->alpha = 0.5f;
  Paint();
  // Half black over 255 gives 127.5, so a rounding difference is allowed for.
  EXPECT_TRUE(Near(PixelAt(850, 400), {127, 0, 0, 255}));
  EXPECT_TRUE(Near(PixelAt(1050, 400), {127, 0, 0, 255}));
  EXPECT_TRUE(Near(PixelAt(1300, 400), {0, 127, 0, 255}));
  EXPECT_TRUE(Near(PixelAt(100, 100), {25, 51, 76, 255})) << "the fade halves every colour";

  fade_->alpha = 1;
  Paint();
  // A full cover hides the world completely, which leaves plain black.
  EXPECT_EQ(PixelAt(850, 400), (Color32{0, 0, 0, 255}));
}

TEST_F(FixtureFrame, BoxesCarryTheirNamesAndTextsStayInTheirRectangles) {
  fade_->alpha = 0;
  Paint();
  // The name of a red box is written in white in its upper-left corner.
  const Rect front_label{748, 736, 60, 16};
  // The box's upper-left corner is (744, 756), and this area starts 4 pixels inside it. Red itself
  // is not bright, so the count comes from the letters.
  EXPECT_GT(CountIn(front_label, IsBright), 20);
  // An area of the same size near the box's lower right corner, away from the name.
  EXPECT_EQ(CountIn({900, 336, 60, 16}, IsBright), 0) << "the rest of the box is plain";

  // The title, white over the darkened world, lies inside its rectangle and nowhere near.
  fade_->alpha = 0.5f;
  Paint();
  // Under the half-dark cover the world's colours stay below 128, so they add nothing to this
  // count.
  EXPECT_GT(CountIn(kTitle, IsBright), 500);
  const Rect around{kTitle.x - 40, kTitle.y - 40, kTitle.width + 80, kTitle.height + 80};
  // The larger area holds the title's rectangle and 40 pixels more on each side; equal counts mean
  // no bright pixel lies in that margin.
  EXPECT_EQ(CountIn(around, IsBright), CountIn(kTitle, IsBright));

  // The world text is centred on its point (-5, 3): pixel (420, 864), a line 108 pixels high.
  const auto yellow = [](Color32 c) { return c.r > 100 && c.g > 100 && c.b < 40; };
  EXPECT_GT(CountIn({380, 820, 80, 88}, yellow), 200);
  EXPECT_EQ(CountIn({600, 820, 200, 88}, yellow), 0);
}

struct OverlapCase {
  const char* label;
  const char* first_layer;
  int first_order;
  const char* second_layer;
  int second_order;
  bool first_on_top;
};

// RenderTest is already a test fixture, so the parameter comes from WithParamInterface;
// TestWithParam would bring in a second Test base.
class SortingOrder : public RenderTest, public ::testing::WithParamInterface<OverlapCase> {};

TEST_P(SortingOrder, DecidesWhichBoxShowsWhereTheyOverlap) {
  const OverlapCase& c = GetParam();
  LogCapture capture;
  MakeSprite("First", {0, 0}, {4, 4}, {1, 0, 0, 1}, c.first_layer, c.first_order);
  // Made second, this box shows in the overlap unless the layer or the order decides otherwise.
  MakeSprite("Second", {2, 0}, {4, 4}, {0, 0, 1, 1}, c.second_layer, c.second_order);
  Paint();
  // x = 1050 lies within 960 to 1176, where both boxes are.
  EXPECT_EQ(PixelAt(1050, 400), c.first_on_top ? kRed : (Color32{0, 0, 255, 255})) << c.label;
}

// The layer is compared first, then the order, then creation. "Nowhere" with order 1 beats Default
// with 0 because both count as the same layer.
INSTANTIATE_TEST_SUITE_P(
    Cases, SortingOrder,
    ::testing::Values(OverlapCase{"a later layer wins", "up2", 0, "up1", 50, true},
                      OverlapCase{"UI over the world's layers", "UI", -5, "up5", 5, true},
                      OverlapCase{"Background under all", "Background", 9, "back1", 0, false},
                      OverlapCase{"a higher order in one layer", "Default", 3, "Default", 2, true},
                      OverlapCase{"equal: the later one", "Default", 0, "Default", 0, false},
                      OverlapCase{"an unknown layer is Default", "Nowhere", 1, "Default", 0, true}),
    [](const ::testing::TestParamInfo<OverlapCase>& info) {
      // The labels hold spaces and punctuation, which test names may not contain, so the index is
      // used: Case0, Case1 and so on.
      return "Case" + std::to_string(info.index);
    });

TEST_F(RenderTest, AnImageWithARunTimePictureShowsItScaledAtItsOpacityWithoutALabel) {
  // Two by two: red, green over blue, a clear pixel.
  auto picture = std::make_shared<Picture>(
      Picture{2, 2, {kRed, kGreen, Color32{0, 0, 255, 255}, Color32{0, 0, 0, 0}}});
  // Each of the four pixels covers 100 by 100 on the screen. The upper samples lie 10 pixels below
  // the top edge, where a box's name would be written, so a label could show up in them.
  GameObject* icon = MakeBox(MakeCanvas("Icons"), "IconWithAVeryLongName", {100, 100, 200, 200});
  auto* image = icon->GetComponent<Image>();
  image->color = Color::White();
  image->picture = picture;
  Paint();
  // Rows count from the bottom: the picture's top row is the rectangle's upper half.
  EXPECT_EQ(PixelAt(110, 290), kRed);
  EXPECT_EQ(PixelAt(290, 290), kGreen);
  EXPECT_EQ(PixelAt(110, 110), (Color32{0, 0, 255, 255}));
  EXPECT_EQ(PixelAt(290, 110), kSky) << "the clear pixel shows what lies under it";

  image->color.a = 0.5f;
  Paint();
  const Color32 half = PixelAt(110, 290);
  // Half of red over the sky: (255 + 51) / 2 = 153, and for blue 153 / 2, about 76.
  EXPECT_NEAR(half.r, (255 + 51) / 2, 2);
  EXPECT_NEAR(half.b, 153 / 2, 2);
}

TEST_F(RenderTest, AClipThatOnlyFadesChangesTheDrawnSprite) {
  // The opacity rises from 0 to 1 at 0.5 s and falls back to 0 at 1 s. The clip changes nothing
  // else, so a redraw has to follow from the opacity alone.
  AddController("Pulse", R"({"clips": {"pulse": {"length": 1, "loop": true,
                                                 "opacity": [[0, 0], [0.5, 1], [1, 0]]}},
                             "layers": [{"states": [{"name": "Pulse", "clip": "pulse"}]}]})");
  SpriteRenderer* glow = MakeSprite("Glow", {0, 0}, {4, 4}, {1, 0, 0, 1});
  glow->gameObject().AddComponent<Animator>()->SetController("Pulse");
  // Made before the first frame, the clip is 0.1 s in after it.
  Tick();
  Paint();
  // Red is 51 + 0.2 * (255 - 51) = 91.8, and green 0.8 * 102 = 81.6.
  EXPECT_TRUE(Near(PixelAt(850, 400), {91, 81, 122, 255})) << "0.2 at 0.1 s";
  // Four more ticks of 0.1 s bring the clip to 0.5 s.
  Tick(4);
  Paint();
  EXPECT_EQ(PixelAt(850, 400), kRed) << "half way it is whole";
  Tick(2);
  Paint();
  EXPECT_TRUE(Near(PixelAt(850, 400), {173, 41, 61, 255})) << "then fades: 0.6 at 0.7 s";
  Tick(3);
  Paint();
  // The curve is 0 at both ends, so the result is the same whether the time reads as 1 s or has
  // wrapped to 0.
  EXPECT_EQ(PixelAt(850, 400), kSky) << "clear at the loop's end";
}

TEST_F(RenderTest, WithoutTheFontBoxesAreStillDrawn) {
  LogCapture capture;
  // A surface of its own, so that the missing font file is the one it tries to open.
  Surface surface("/nonexistent/font.ttf");
  MakeSprite("Front", {0, 0}, {4, 4}, {1, 0, 0, 1});
  MakeText(MakeCanvas("Labels"), "Title", {0, 0, 300, 100}, "Hello", 40);
  surface.Paint(CollectDrawList());
  // The second paint would repeat the error if the failure were not remembered.
  surface.Paint(CollectDrawList());
  EXPECT_EQ(surface.Read().GetPixel(960, 540), kRed);
  const auto errors = capture.Entries(LogLevel::Error);
  ASSERT_EQ(errors.size(), 1u) << "said once";
  // rfind from position 0 can match only at the start, so this tests the beginning of the message
  // and leaves the rest free.
  EXPECT_EQ(errors[0].message.rfind("Renderer: cannot open the font /nonexistent/font.ttf", 0), 0u)
      << errors[0].message;
}

}  // namespace
}  // namespace engine::testing
