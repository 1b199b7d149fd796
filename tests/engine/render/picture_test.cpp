// Packaged pictures drawn for sprites and images: scaled to their boxes, tinted, sorted, read
// once per engine, and the named box where a picture is missing or broken; sprites cut where
// their render-target masks are painted.
//
// The fixture's "quarters" is two by two: red, green over blue, white at half opacity.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/io/render_target_mask.h"
#include "engine/io/resources.h"
#include "engine/log.h"
#include "engine/render/picture_shade.h"
#include "tests/engine/render/render_fixture.h"
#include "tests/support/temporary_folder.h"

namespace engine::testing {
namespace {

constexpr Color32 kRed{255, 0, 0, 255};
constexpr Color32 kGreen{0, 255, 0, 255};
constexpr Color32 kBlue{0, 0, 255, 255};
// The fixture's background of 0.2, 0.4 and 0.6, each times 255. A pixel of exactly this colour
// shows nothing drawn over it.
constexpr Color32 kSky{51, 102, 153, 255};  // the camera's background

EngineOptions WithPictures(std::filesystem::path folder = BOMSEL_TEST_PICTURES) {
  EngineOptions options;
  options.resources_folder = std::move(folder);
  return options;
}

// All three channels must pass 200, as they do in white lettering. The sky and the half-white
// quarter over it (153, 178, 204) both fail, so neither is counted as writing.
bool IsBright(Color32 c) {
  return c.r > 200 && c.g > 200 && c.b > 200;
}

// The folder goes up through the constructor because the engine gets its options while the base
// fixture is being built. A derived fixture that passes its own folder must have it ready by then.
class PictureTest : public RenderTest {
 protected:
  explicit PictureTest(std::filesystem::path folder = BOMSEL_TEST_PICTURES)
      : RenderTest(WithPictures(std::move(folder))) {}

  // A 4 x 4 unit sprite at the world's origin: pixels 744 .. 1176 by 324 .. 756.
  static SpriteRenderer* MakePictureSprite(std::string picture, Color color = Color::White()) {
    SpriteRenderer* sprite = MakeSprite("Holder", {0, 0}, {4, 4}, color);
    sprite->sprite = std::move(picture);
    return sprite;
  }
};

TEST_F(PictureTest, ASpriteShowsItsPictureScaledToItsBoxWithoutALabel) {
  MakePictureSprite("quarters");
  Paint();
  EXPECT_EQ(PixelAt(750, 750), kRed) << "the picture's top row is the box's upper half";
  // The box's middle is (960, 540), so this pixel lies 10 to the left and 5 above. One picture
  // pixel covers 216 screen pixels here, and smoothing between neighbours would mix in green and
  // blue this close to the edge; exact red rules that out.
  EXPECT_EQ(PixelAt(950, 545), kRed) << "a quarter covers the box's quarter, to its middle";
  EXPECT_EQ(PixelAt(1170, 750), kGreen);
  EXPECT_EQ(PixelAt(750, 330), kBlue);
  // Half of 255 plus half of the sky: 127.5 + 25.5 = 153 red, 127.5 + 51 = 178.5 green, 127.5 +
  // 76.5 = 204 blue. Near leaves room for the rounding.
  EXPECT_TRUE(Near(PixelAt(1170, 330), {153, 178, 204, 255})) << "half white over the sky";
  EXPECT_EQ(PixelAt(740, 540), kSky) << "nothing outside the box";
  // The strip under the upper-left corner is where a box without a picture carries its name, as
  // the test of unreadable pictures checks. Here it lies in the red quarter, which never counts as
  // bright.
  EXPECT_EQ(CountIn({748, 736, 60, 16}, IsBright), 0) << "no name is written over a picture";
}

struct TintCase {
  const char* label;
  Color tint;
  Color32 red_quarter;  // what the red quarter shows over the sky
};

class PictureTint : public PictureTest, public ::testing::WithParamInterface<TintCase> {};

TEST_P(PictureTint, MultipliesEveryPixelByTheSpritesColour) {
  const TintCase& c = GetParam();
  MakePictureSprite("quarters", c.tint);
  Paint();
  EXPECT_TRUE(Near(PixelAt(750, 750), c.red_quarter))
      << c.label << ": " << int{PixelAt(750, 750).r} << "," << int{PixelAt(750, 750).g} << ","
      << int{PixelAt(750, 750).b};
}

// Opacity is multiplied as well: at 0.5 the red quarter covers half the sky, giving 127.5 + 25.5 =
// 153 red, 51 green and 76.5 blue, and at 0 only the sky is left. Half red is 127.5, rounded up to
// 128.
INSTANTIATE_TEST_SUITE_P(
    Cases, PictureTint,
    ::testing::Values(TintCase{"white keeps it", {1, 1, 1, 1}, kRed},
                      TintCase{"half red", {0.5f, 1, 1, 1}, {128, 0, 0, 255}},
                      TintCase{"no red is black", {0, 1, 1, 1}, {0, 0, 0, 255}},
                      TintCase{"half opacity", {1, 1, 1, 0.5f}, {153, 51, 76, 255}},
                      TintCase{"clear", {1, 1, 1, 0}, kSky}),
    [](const ::testing::TestParamInfo<TintCase>& info) {
      // Test names cannot hold spaces, so the index names the case and the label appears in the
      // failure message.
      return "Case" + std::to_string(info.index);
    });

TEST_F(PictureTest, PicturesKeepTheirSpritesSortingLayerAndOrder) {
  SpriteRenderer* picture = MakePictureSprite("quarters");
  picture->sortingLayerName = "up1";
  // It covers 906 .. 1014 by 486 .. 594, so both sprites share the pixel (950, 545). Its order of
  // 50 loses to the picture's 0 because layers are compared first.
  SpriteRenderer* box = MakeSprite("Box", {0, 0}, {1, 1}, {1, 1, 0, 1}, "Default", 50);
  Paint();
  EXPECT_EQ(PixelAt(950, 545), kRed) << "a later layer covers a higher order";
  box->sortingLayerName = "up1";
  box->sortingOrder = 1;
  Paint();
  EXPECT_EQ(PixelAt(950, 545), (Color32{255, 255, 0, 255})) << "a higher order in the layer";
}

TEST_F(PictureTest, WithoutAReadablePictureTheSpriteStaysItsNamedBox) {
  LogCapture capture;
  MakePictureSprite("nowhere", {1, 0, 1, 1});
  SpriteRenderer* broken = MakePictureSprite("broken", {0, 1, 1, 1});
  broken->transform().localPosition = {-6, 0, 0};  // 96 .. 528
  Paint();
  // The second frame meets the same broken file again; without it the count of one message below
  // would prove nothing.
  Paint();
  // Its colour shaded by the picture's name.
  const Color32 nowhere = ShadedBox({255, 0, 255, 255}, "nowhere");
  EXPECT_EQ(PixelAt(1000, 400), nowhere);
  EXPECT_EQ(PixelAt(300, 400), ShadedBox({0, 255, 255, 255}, "broken"));
  // Whatever is clearly unlike the box's shaded colour counts as writing, so the check does not
  // depend on the colour of the letters.
  const auto written = [nowhere](Color32 c) { return !Near(c, nowhere, 40); };
  EXPECT_GT(CountIn({748, 736, 60, 16}, written), 20) << "the object's name is written on its box";
  EXPECT_GT(CountIn({748, 716, 60, 16}, written), 20) << "and the picture's name under it";
  EXPECT_EQ(capture.Count("Pictures/broken.png cannot be read"), 1) << "said once";
  EXPECT_FALSE(capture.Contains("nowhere")) << "a picture not packaged is not a fault";
}

TEST_F(PictureTest, AnImageNamingAPackagedPictureShowsItTintedAndAsFarAsItIsFilled) {
  GameObject* icon = MakeBox(MakeCanvas("Icons"), "Icon", {100, 100, 200, 200});
  auto* image = icon->GetComponent<Image>();
  image->sprite = "quarters";
  image->color = {1, 1, 1, 1};
  Paint();
  EXPECT_EQ(PixelAt(110, 290), kRed);
  EXPECT_EQ(PixelAt(290, 290), kGreen);
  image->type = Image::Type::Filled;
  image->fillAmount = 0.5f;
  // Magenta leaves the red and blue quarters as they are and would turn the green one black, so
  // sky at (290, 290) can only mean that nothing was drawn there.
  image->color = {1, 0, 1, 1};
  Paint();
  EXPECT_EQ(PixelAt(110, 290), kRed) << "the picture keeps its place";
  EXPECT_EQ(PixelAt(110, 110), kBlue);
  EXPECT_EQ(PixelAt(290, 290), kSky) << "the unfilled half shows nothing";
  // The box's middle is x = 200. Were the picture squeezed into the filled half, red would end at
  // 150 and this pixel would be black; red shows that the picture is cut, not scaled.
  EXPECT_EQ(PixelAt(190, 290), kRed) << "the filled half ends at the middle";
}

// A copy of the fixture's pictures, to change between frames.
class PictureFolder {
 public:
  // folder_ is initialised before this body runs, although it is declared below.
  PictureFolder() {
    std::filesystem::create_directories(folder_ / "Pictures");
    std::filesystem::copy_file(
        std::filesystem::path(BOMSEL_TEST_PICTURES) / "Pictures" / "quarters.png",
        folder_ / "Pictures" / "quarters.png");
  }
  TemporaryFolder folder_{"pictures"};
};

// The order of the bases matters: PictureFolder comes first, so the files exist before PictureTest
// starts the engine on them, and the folder outlives the engine at the end.
class PictureCache : public PictureFolder, public PictureTest {
 protected:
  PictureCache() : PictureTest(folder_.path()) {}
};

TEST_F(PictureCache, ReadsEachPictureOnceAndRemembersAMissingOne) {
  MakePictureSprite("quarters");
  SpriteRenderer* later = MakePictureSprite("later", {1, 0, 1, 1});
  later->transform().localPosition = {-6, 0, 0};
  Paint();
  ASSERT_EQ(PixelAt(750, 750), kRed);
  // The copy must come before the removal, which takes its source away. Afterwards the disk
  // contradicts the first frame for both names, so only remembered results give the pixels
  // expected below.
  std::filesystem::copy_file(folder_ / "Pictures" / "quarters.png",
                             folder_ / "Pictures" / "later.png");
  std::filesystem::remove(folder_ / "Pictures" / "quarters.png");
  Paint();
  EXPECT_EQ(PixelAt(750, 750), kRed) << "the picture stays as it was read";
  EXPECT_EQ(PixelAt(300, 400), ShadedBox({255, 0, 255, 255}, "later"))
      << "a missing one stays missing";
  EXPECT_EQ(Resources::Current().LoadPicture("quarters"),
            Resources::Current().LoadPicture("quarters"));
}

TEST_F(PictureTest, APictureThatGrowsOrChangesColourIsDrawnAsItIsNow) {
  SpriteRenderer* sprite = MakePictureSprite("quarters");
  Paint();
  // This pixel lies outside the first box, which ends at 744 on the left and 756 at the top, but
  // inside the grown one, so it tells which size was drawn.
  ASSERT_EQ(PixelAt(700, 800), kSky);
  sprite->size = {6, 6};  // 636 .. 1284 by 216 .. 864
  Paint();
  EXPECT_EQ(PixelAt(700, 800), kRed);
  EXPECT_TRUE(Near(PixelAt(1250, 250), {153, 178, 204, 255})) << "the half-clear quarter, grown";
  sprite->color = {0, 1, 1, 1};
  Paint();
  EXPECT_EQ(PixelAt(700, 800), (Color32{0, 0, 0, 255}));
  sprite->size = {4, 4};
  sprite->color = Color::White();
  Paint();
  EXPECT_EQ(PixelAt(700, 800), kSky);
  EXPECT_EQ(PixelAt(750, 750), kRed) << "back at its first size";
}

TEST_F(PictureTest, NamesThatLeaveThePicturesFolderAreNone) {
  // The first name leads back to the real quarters.png, so it is refused for its form, not for
  // want of a file.
  for (const char* name : {"../Pictures/quarters", "/etc/passwd", "", "a\\b"})
    EXPECT_EQ(Resources::Current().LoadPicture(name), nullptr) << name;
  EXPECT_NE(Resources::Current().LoadPicture("quarters"), nullptr);
}

// A render target of 2 x 2 pixels whose lower-left pixel is painted with `paint`.
std::shared_ptr<RenderTexture> PaintedLowerLeft(Color paint) {
  auto target = std::make_shared<RenderTexture>(2, 2);
  target->Clear({0, 0, 0, 0});
  const Texture2D white(1, 1, std::vector<Color32>{{255, 255, 255, 255}});
  // The quad spans 0 .. 0.5 of the target both ways, which is one pixel of the four. Replace
  // stores the paint's opacity as given, and the white texture leaves its colour unchanged.
  target->DrawQuad(
      {{{{0, 0.5f}, {0, 1}}, {{0.5f, 0.5f}, {1, 1}}, {{0.5f, 0}, {1, 0}}, {{0, 0}, {0, 0}}}}, white,
      paint, BlendMode::Replace);
  return target;
}

TEST_F(PictureTest, ARenderTargetMaskCutsItsSpriteWhereItIsPainted) {
  SpriteRenderer* box = MakeSprite("Dust", {0, 0}, {4, 4}, {1, 1, 0, 1});
  auto* holes = box->gameObject().AddComponent<RenderTargetMask>();
  holes->target = PaintedLowerLeft({1, 1, 1, 1});
  Paint();
  EXPECT_EQ(PixelAt(750, 330), kSky) << "the painted pixel is a hole to the sky";
  // Each mask pixel stretches over 216 screen pixels, so the hole's corner is at (960, 540). This
  // pixel and the next two lie 5 from it on different sides and leave no room for a soft edge.
  EXPECT_EQ(PixelAt(955, 535), kSky) << "as far as the box's middle";
  EXPECT_EQ(PixelAt(965, 535), (Color32{255, 255, 0, 255}));
  EXPECT_EQ(PixelAt(955, 545), (Color32{255, 255, 0, 255}));

  holes->target = PaintedLowerLeft({1, 1, 1, 0.5f});
  Paint();
  // Half yellow, half sky: 127.5 + 25.5 = 153, 127.5 + 51 = 178.5 and 0 + 76.5.
  EXPECT_TRUE(Near(PixelAt(750, 330), {153, 178, 76, 255})) << "half painted: half the dust";

  box->sprite = "quarters";
  box->color = Color::White();
  holes->target = PaintedLowerLeft({1, 1, 1, 1});
  Paint();
  EXPECT_EQ(PixelAt(750, 330), kSky) << "a picture is cut as a box is";
  EXPECT_EQ(PixelAt(750, 750), kRed);

  holes->set_enabled(false);
  Paint();
  EXPECT_EQ(PixelAt(750, 330), kBlue) << "a disabled mask cuts nothing";
}

}  // namespace
}  // namespace engine::testing
