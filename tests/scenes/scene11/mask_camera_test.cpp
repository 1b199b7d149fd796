#include <gtest/gtest.h>

#include <cmath>

#include "engine/io/render_target_mask.h"
#include "engine/io/texture.h"
#include "tests/scenes/scene11/wipe_fixture.h"

namespace Bomsel::WipeTests {
namespace {

class MaskCameraTest : public WipeTest {};

// The mask's point (x, y) in the world: the dust spans (-2.5, -2) to (2.5, 0), 30 mask pixels a
// unit.
engine::Vector2 At(float x, float y) {
  return {-2.5f + x / 30, -2 + y / 30};
}

TEST_F(MaskCameraTest, AStampIsTheBrushOverFiveAroundTheFingerAndStrokesAddUp) {
  MakeWipeGame(50, 50);
  Tick();
  Press(At(75, 30));
  Tick();
  // 10 x 10 mask pixels: columns 70 ... 79, rows 25 ... 34.
  EXPECT_EQ(Painted(), 100);
  const engine::RenderTexture& mask = mask_->target();
  EXPECT_NE(mask.GetPixel(70, 25).a, 0);
  EXPECT_NE(mask.GetPixel(79, 34).a, 0);
  EXPECT_EQ(mask.GetPixel(69, 30).a, 0);
  EXPECT_EQ(mask.GetPixel(80, 30).a, 0);
  EXPECT_EQ(mask.GetPixel(75, 24).a, 0);
  EXPECT_EQ(mask.GetPixel(75, 35).a, 0);
  // Held still, the finger stamps the same spot each frame: nothing grows.
  Tick(3);
  EXPECT_EQ(Painted(), 100);
  Move(At(105, 30));
  Tick();
  EXPECT_EQ(Painted(), 200);
  // Outside the dust nothing is painted; released, nothing either.
  Move(At(175, 30));
  Tick();
  EXPECT_EQ(Painted(), 200);
  Release(At(175, 30));
  Tick();
  Move(At(20, 30));
  Tick();
  EXPECT_EQ(Painted(), 200);
  EXPECT_FALSE(mask_->isCleared);
}

TEST_F(MaskCameraTest, TheDustIsMaskedByTheTargetItPaintsSoEachFrameShowsTheHoles) {
  MakeWipeGame(50, 50);
  Tick();
  const auto* holes = dust_->GetComponent<engine::RenderTargetMask>();
  ASSERT_NE(holes, nullptr);
  EXPECT_EQ(holes->target.get(), &mask_->target());
  Press(At(75, 30));
  Tick();
  EXPECT_NE(holes->target->GetPixel(75, 30).a, 0) << "the mask drawn shows the stamp";
  // The next figure's dust is whole again, and still masked by the same target.
  Release(At(75, 30));
  Tick();
  mask_->Init();
  Tick();
  EXPECT_EQ(dust_->GetComponent<engine::RenderTargetMask>(), holes) << "one mask, not two";
  EXPECT_EQ(holes->target->GetPixel(75, 30).a, 0);
}

TEST_F(MaskCameraTest, TheRevealComesWithTheStampThatBringsTheShareToThreeTenthsExactly) {
  // A stamp of 150 x 16 mask pixels: 2400 of the 9000.
  MakeWipeGame(750, 80);
  Tick();
  Press(At(75, 30));
  Tick();
  EXPECT_EQ(Painted(), 2400);
  Move(At(75, 31));  // one row more: 2550
  Tick();
  EXPECT_EQ(Painted(), 2550);
  EXPECT_FALSE(mask_->isCleared);
  EXPECT_FALSE(log.Contains("isCleared"));
  Move(At(75, 32));  // 18 rows: 2700, exactly 0.3
  Tick();
  EXPECT_EQ(Painted(), 2700);
  EXPECT_TRUE(mask_->isCleared);
  EXPECT_TRUE(mask_->image_showing);
  EXPECT_EQ(log.Count("isCleared"), 1);

  // The count is of exact alphas: the faintest painted pixel counts, one fewer falls short.
  engine::Texture2D copy(150, 60);
  for (int i = 0; i < 2699; ++i)
    copy.SetPixel(i % 150, i / 150, {0, 0, 0, 1});
  EXPECT_LT(mask_->CleaningPercent(copy), MaskCamera::kRevealShare);
  copy.SetPixel(2699 % 150, 2699 / 150, {0, 0, 0, 1});
  EXPECT_EQ(mask_->CleaningPercent(copy), MaskCamera::kRevealShare);
}

// The share is counted on the mask itself, as the read-back copy of Width x Height would count
// it: also when the sizes were changed after the mask was made, so the copy is cut short or has
// a transparent margin.
TEST_F(MaskCameraTest, TheShareIsTheReadBackCopysWhateverTheSizesSay) {
  MakeWipeGame(50, 50);
  Tick(3);             // idle frames first
  Press(At(145, 55));  // a stamp in the mask's upper-right corner
  Tick();
  Move(At(20, 5));
  Tick();
  ASSERT_EQ(Painted(), 200);
  const struct {
    int width, height;
  } sizes[] = {{150, 60}, {100, 40}, {150, 30}, {200, 60}, {150, 90}, {1, 1}, {0, 60}};
  for (const auto& size : sizes) {
    mask_->Width = size.width;
    mask_->Height = size.height;
    engine::Texture2D copy(size.width, size.height);
    mask_->target().ReadPixels({0, 0, size.width, size.height}, copy, 0, 0);
    const float share = mask_->CleaningPercent(copy);
    if (std::isnan(share))
      EXPECT_TRUE(std::isnan(mask_->PaintedShare())) << size.width << " x " << size.height;
    else
      EXPECT_EQ(mask_->PaintedShare(), share) << size.width << " x " << size.height;
  }
}

TEST_F(MaskCameraTest, APressWhoseRayMeetsNothingSkipsItsFrameAndHoldingOnPaints) {
  MakeWipeGame(50, 50);
  dust_->GetComponent<engine::BoxCollider>()->set_enabled(false);
  Tick();
  Press(At(75, 30));
  Tick();
  EXPECT_EQ(Painted(), 0);
  Tick();
  EXPECT_EQ(Painted(), 100);
}

TEST_F(MaskCameraTest, TheDustFadesFromHalfToNothingInASecondAndThenNothingIsPainted) {
  MakeWipeGame(750, 90);  // one stamp uncovers the figure
  Tick();
  Press(At(75, 30));
  Tick();
  ASSERT_TRUE(mask_->isCleared);
  EXPECT_EQ(DustOpacity(), 1);
  Move(At(75, 10));
  Tick();
  EXPECT_FLOAT_EQ(DustOpacity(), 0.45f);
  EXPECT_EQ(Painted(), 2700);  // fading: the finger paints nothing
  Tick(9);
  EXPECT_TRUE(mask_->IsImageShown());
  EXPECT_FLOAT_EQ(DustOpacity(), 0);
  EXPECT_FALSE(cleaning_->b_end);
  Tick();
  // The controller sees the dust gone and stops driving the mask.
  EXPECT_TRUE(cleaning_->b_end);
  EXPECT_TRUE(cleaning_->animating);
  Move(At(75, 50));
  Tick();
  EXPECT_EQ(Painted(), 2700);

  // The next figure: opaque dust, the mask cleared at the next painting, the share from 0.
  cleaning_->Init();
  EXPECT_EQ(DustOpacity(), 1);
  EXPECT_FALSE(mask_->isCleared);
  EXPECT_FALSE(cleaning_->b_end);
  EXPECT_EQ(mask_->percent_to_show, 0.8f);  // stored, and no threshold
  Release(At(75, 50));
  Tick();
  EXPECT_EQ(Painted(), 0);
  Press(At(75, 30));
  Tick();
  EXPECT_EQ(Painted(), 2700);
  EXPECT_TRUE(mask_->isCleared);
}

}  // namespace
}  // namespace Bomsel::WipeTests
