/*
 * Exercises Texture2D through its PNG decoding, PNG encoding and pixel access. Valid input comes
 * from hand-written byte strings and from Pattern images encoded by the texture itself, and
 * BadInputs derives its broken files from the RGB string by cutting or altering it. Failures are
 * judged on three sides: the returned false, the image left as it was, and the line caught by a
 * LogCapture that is alive during the call.
 */
#include "engine/io/texture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "engine/log.h"

namespace engine {
namespace {

using ::testing::ElementsAre;

// Copies through iterators, so zero bytes inside the list are kept; building the string from a
// character pointer would stop at the first of them.
std::string Bytes(std::initializer_list<unsigned char> bytes) {
  return std::string(bytes.begin(), bytes.end());
}

// 3 x 1, 8-bit RGB without alpha: red, green, blue. Written by hand, not by libpng.
const std::string kRgbPng =
    Bytes({0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0x00, 0x00, 0x00, 0x0d, 0x49, 0x48, 0x44,
           0x52, 0x00, 0x00, 0x00, 0x03, 0x00, 0x00, 0x00, 0x01, 0x08, 0x02, 0x00, 0x00, 0x00, 0x94,
           0x82, 0x83, 0xe3, 0x00, 0x00, 0x00, 0x0e, 0x49, 0x44, 0x41, 0x54, 0x78, 0x9c, 0x63, 0xf8,
           0xcf, 0xc0, 0xc0, 0x00, 0xc6, 0x00, 0x0e, 0xfb, 0x02, 0xfe, 0x09, 0x1c, 0x16, 0x34, 0x00,
           0x00, 0x00, 0x00, 0x49, 0x45, 0x4e, 0x44, 0xae, 0x42, 0x60, 0x82});

// 2 x 1, 8-bit grey with alpha: (200, opaque), (50, transparent).
const std::string kGreyAlphaPng =
    Bytes({0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0x00, 0x00, 0x00, 0x0d, 0x49, 0x48,
           0x44, 0x52, 0x00, 0x00, 0x00, 0x02, 0x00, 0x00, 0x00, 0x01, 0x08, 0x04, 0x00, 0x00,
           0x00, 0x5e, 0x2b, 0xb7, 0x01, 0x00, 0x00, 0x00, 0x0d, 0x49, 0x44, 0x41, 0x54, 0x78,
           0x9c, 0x63, 0x38, 0xf1, 0xdf, 0x88, 0x01, 0x00, 0x06, 0x86, 0x01, 0xfa, 0xd3, 0x72,
           0xca, 0x8f, 0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4e, 0x44, 0xae, 0x42, 0x60, 0x82});

// A valid header announcing 20000 x 20000 pixels (1.6 GB as RGBA) over a tiny body.
const std::string kHugePng =
    Bytes({0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0x00, 0x00, 0x00, 0x0d, 0x49, 0x48,
           0x44, 0x52, 0x00, 0x00, 0x4e, 0x20, 0x00, 0x00, 0x4e, 0x20, 0x08, 0x06, 0x00, 0x00,
           0x00, 0xe3, 0x70, 0x46, 0x39, 0x00, 0x00, 0x00, 0x0c, 0x49, 0x44, 0x41, 0x54, 0x78,
           0x9c, 0x63, 0x60, 0xa0, 0x3d, 0x00, 0x00, 0x00, 0x64, 0x00, 0x01, 0x86, 0x64, 0x3c,
           0x35, 0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4e, 0x44, 0xae, 0x42, 0x60, 0x82});

// Every pixel different, alpha included; some fully transparent ones keep a colour, which a
// premultiplying or alpha-dropping coder would lose.
Texture2D Pattern(int width, int height) {
  Texture2D texture(width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      // The cast keeps the low eight bits: at x = 9, y = 0 the sum 279 becomes 23.
      const auto v = static_cast<uint8_t>(x * 31 + y * 17);
      // Alpha is 0 exactly where x + y is a multiple of 3, since v | 1 is at least 1 elsewhere.
      // Pixel (0, 0) is (0, 255, 3, 0), fully transparent and still coloured.
      texture.SetPixel(x, y,
                       {v, static_cast<uint8_t>(255 - v), static_cast<uint8_t>(x * 7 + 3),
                        static_cast<uint8_t>((x + y) % 3 == 0 ? 0 : v | 1)});
    }
  }
  return texture;
}

struct Size {
  int width, height;
  // Googletest finds this friend by argument-dependent lookup and prints it in failures instead of
  // the raw bytes.
  friend void PrintTo(const Size& s, std::ostream* out) { *out << s.width << " x " << s.height; }
};

class TextureRoundTripTest : public ::testing::TestWithParam<Size> {};

// Loads into a texture made without a size, so width, height and pixels can only come from the
// encoded bytes.
TEST_P(TextureRoundTripTest, EncodeThenLoadGivesThePixelsBack) {
  const Texture2D original = Pattern(GetParam().width, GetParam().height);

  const std::string png = original.EncodeToPNG();
  Texture2D loaded;
  ASSERT_TRUE(loaded.LoadImage(png));

  EXPECT_EQ(png.substr(0, 8), "\x89PNG\r\n\x1a\n");
  EXPECT_EQ(loaded.width(), GetParam().width);
  EXPECT_EQ(loaded.height(), GetParam().height);
  EXPECT_EQ(loaded.pixels(), original.pixels());
}

INSTANTIATE_TEST_SUITE_P(Sizes, TextureRoundTripTest,
                         ::testing::Values(Size{1, 1}, Size{3, 5}, Size{17, 2}, Size{64, 64},
                                           // deflated in 2 and in 8 bands, the last shorter
                                           Size{513, 700}, Size{1920, 1081}),
                         [](const auto& info) {
                           // Googletest allows only letters, digits and underscores in a test
                           // name, hence "513x700" without the spaces PrintTo uses.
                           return std::to_string(info.param.width) + "x" +
                                  std::to_string(info.param.height);
                         });

// Pixels come out as four channels whatever the file stores: missing alpha becomes 255, and one
// grey value is repeated in red, green and blue.
TEST(Texture2D, LoadsOtherColourTypesAsRgba) {
  Texture2D rgb;
  ASSERT_TRUE(rgb.LoadImage(kRgbPng));
  EXPECT_THAT(rgb.pixels(), ElementsAre(Color32{255, 0, 0, 255}, Color32{0, 255, 0, 255},
                                        Color32{0, 0, 255, 255}));

  Texture2D grey;
  ASSERT_TRUE(grey.LoadImage(kGreyAlphaPng));
  ASSERT_EQ(grey.width(), 2);
  EXPECT_EQ(grey.GetPixel(0, 0), (Color32{200, 200, 200, 255}));
  EXPECT_EQ(grey.GetPixel(1, 0).a, 0);
}

// The image is 3 wide and the texture starts 4 wide, so the new width proves that the load
// replaced the pixels while the settings stayed.
TEST(Texture2D, LoadingKeepsFilterAndMipMapSettings) {
  Texture2D texture(4, 4, /*mip_maps=*/true);
  texture.filterMode = FilterMode::Trilinear;

  ASSERT_TRUE(texture.LoadImage(kRgbPng));

  EXPECT_EQ(texture.width(), 3);
  EXPECT_TRUE(texture.mipMaps());
  EXPECT_EQ(texture.filterMode, FilterMode::Trilinear);
}

// Bytes that must be refused, each with the log line that names why.
struct BadBytes {
  const char* name;
  std::string bytes;
  // Part of the expected log line, searched for rather than compared whole.
  const char* log;
};

std::vector<BadBytes> BadInputs() {
  std::vector<BadBytes> cases = {
      {"Empty", "", "not a PNG image"},
      {"Text", "<html>404</html>", "not a PNG image"},
      {"SignatureCut", kRgbPng.substr(0, 4), "not a PNG image"},
      {"SignatureThenGarbage", kRgbPng.substr(0, 8) + std::string(64, '\x5a'), "corrupt PNG"},
  };
  // A fixed seed gives the same noise on each run, so a failure can be repeated.
  std::mt19937 random(7);
  std::string noise(512, '\0');
  for (char& c : noise)
    c = static_cast<char>(random());
  cases.push_back({"Random", noise, "not a PNG image"});
  std::string bad_crc = kRgbPng;
  // The signature fills bytes 0 to 7, the header chunk 8 to 32, and the image chunk starts at 33
  // with its 14 data bytes at 41 to 54. Byte 45 is therefore the fifth data byte, and the stored
  // checksum no longer matches.
  bad_crc[45] ^= 0x01;  // inside the image data
  cases.push_back({"ImageDataCorrupt", bad_crc, "corrupt PNG"});
  // Cut inside the header, inside the image data and just before the end chunk.
  for (size_t length : {20, 45, 59}) {
    // 20 bytes end right after the header's width, 45 end four bytes into the image data, and 59
    // keep both chunks whole but lack the end chunk.
    cases.push_back({"Truncated", kRgbPng.substr(0, length), "corrupt PNG"});
  }
  return cases;
}

TEST(Texture2D, RefusesBytesThatAreNotAWholeValidPng) {
  for (const BadBytes& bad : BadInputs()) {
    // The byte count tells the three "Truncated" cases apart.
    SCOPED_TRACE(std::string(bad.name) + " (" + std::to_string(bad.bytes.size()) + " bytes)");
    Texture2D texture(1, 1);
    // A known pixel shows that a refused load leaves the old image in place, neither cleared nor
    // half overwritten.
    texture.SetPixel(0, 0, {1, 2, 3, 4});
    LogCapture log;

    EXPECT_FALSE(texture.LoadImage(bad.bytes));

    EXPECT_EQ(texture.width(), 1);
    EXPECT_EQ(texture.height(), 1);
    EXPECT_EQ(texture.GetPixel(0, 0), (Color32{1, 2, 3, 4}));
    // Each case has its own capture, so this asks for exactly one warning per refused load.
    ASSERT_EQ(log.Entries(LogLevel::Warning).size(), 1u);
    EXPECT_TRUE(log.Contains("Texture2D: LoadImage: "));
    EXPECT_TRUE(log.Contains(bad.log));
  }
}

// Tries each proper prefix, from no bytes up to one byte short; the full length is left out
// because that file is valid.
TEST(Texture2D, NoTruncationOfAValidPngLoads) {
  const std::string png = Pattern(5, 3).EncodeToPNG();
  for (size_t length = 0; length < png.size(); ++length) {
    Texture2D texture;
    LogCapture log;
    EXPECT_FALSE(texture.LoadImage(png.substr(0, length))) << "cut at " << length;
  }
}

TEST(Texture2D, PixelAccessStaysInsideTheImage) {
  Texture2D texture(2, 2);
  EXPECT_EQ(texture.GetPixel(1, 1), (Color32{0, 0, 0, 0})) << "starts transparent black";
  texture.SetPixel(1, 0, {9, 9, 9, 9});
  // Writes outside the image are dropped, not clamped: clamping (2, 0) would put the sevens over
  // the pixel just set at (1, 0).
  texture.SetPixel(2, 0, {7, 7, 7, 7});
  texture.SetPixel(-1, 0, {7, 7, 7, 7});

  // Reads do clamp: x = 5 becomes 1 and y = -3 becomes 0, the pixel holding the nines.
  EXPECT_EQ(texture.GetPixel(5, -3), (Color32{9, 9, 9, 9})) << "clamped to the top right";
  // Pixels are stored row by row from y = 0, so (1, 0) is the second entry.
  EXPECT_THAT(texture.pixels(), ElementsAre(Color32{}, Color32{9, 9, 9, 9}, Color32{}, Color32{}));
}

TEST(Texture2D, EmptyOrOutOfRangeTextureEncodesToNothing) {
  LogCapture log;
  // One size below the range and one just above it; each becomes an empty texture and logs its own
  // line, hence the count of 2 below. The default-made textures are empty too but add no such
  // line.
  Texture2D negative(-1, 4);
  Texture2D huge(Texture2D::kMaxSize + 1, 1);

  EXPECT_EQ(negative.width(), 0);
  EXPECT_EQ(huge.width(), 0);
  EXPECT_EQ(Texture2D().GetPixel(0, 0), Color32{});
  EXPECT_EQ(Texture2D().EncodeToPNG(), "");
  EXPECT_TRUE(log.Contains("Texture2D: EncodeToPNG: the texture is empty"));
  EXPECT_EQ(log.Count("is out of range; the texture is empty"), 2);
}

}  // namespace
}  // namespace engine
