#include "engine/io/png_write.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "engine/io/texture.h"

namespace engine {
namespace {

// A picture whose rows come from a few kinds: each letter of `rows` is one row, the same
// letter the same pixels, so a run of one letter is a run of rows repeating the row above.
struct RowsCase {
  const char* name;
  int width;
  const char* rows;
};

Texture2D Picture(int width, const std::string& rows) {
  Texture2D picture(width, static_cast<int>(rows.size()));
  for (int y = 0; y < picture.height(); ++y) {
    const int kind = rows[static_cast<size_t>(y)] - 'a';
    for (int x = 0; x < width; ++x) {
      // Every kind differs from the others, and from pixel to pixel across most of the row.
      const auto v = static_cast<uint8_t>(kind * 53 + (x % 7 == 0 ? x : 0));
      picture.SetPixel(x, y, {v, static_cast<uint8_t>(kind * 17), static_cast<uint8_t>(x), 255});
    }
  }
  return picture;
}

std::string Encoded(const Texture2D& picture) {
  return EncodePNG(picture.width(), picture.height(), [&](int y, uint8_t* rgba) {
    std::memcpy(rgba, picture.pixels().data() + static_cast<size_t>(y) * picture.width(),
                size_t{4} * static_cast<size_t>(picture.width()));
  });
}

uint32_t U32(const std::string& bytes, size_t at) {
  const auto* p = reinterpret_cast<const uint8_t*>(bytes.data() + at);
  return uint32_t{p[0]} << 24 | uint32_t{p[1]} << 16 | uint32_t{p[2]} << 8 | p[3];
}

// The pixels of an 8-bit RGBA PNG as zlib itself reads its image data, stricter than libpng: the
// IDAT chunks joined must be one whole zlib stream (its checksum right, its last block ended,
// nothing after it) holding exactly each row's filter byte and pixels; rows filtered by none,
// "sub" or "up". Nothing when any of that fails.
std::optional<std::vector<uint8_t>> InflatedPixels(const std::string& png, int width, int height) {
  std::string stream;
  for (size_t at = 8; at + 12 <= png.size();) {
    const uint32_t length = U32(png, at);
    if (png.compare(at + 4, 4, "IDAT") == 0)
      stream += png.substr(at + 8, length);
    at += 12 + size_t{length};
  }
  const size_t row_bytes = size_t{4} * static_cast<size_t>(width) + 1;
  std::vector<uint8_t> filtered(row_bytes * static_cast<size_t>(height) + 1);
  z_stream z{};
  if (inflateInit(&z) != Z_OK)
    return std::nullopt;
  z.next_in = reinterpret_cast<Bytef*>(stream.data());
  z.avail_in = static_cast<uInt>(stream.size());
  z.next_out = filtered.data();
  z.avail_out = static_cast<uInt>(filtered.size());
  const int result = inflate(&z, Z_FINISH);
  const bool whole = result == Z_STREAM_END && z.avail_in == 0 && z.avail_out == 1;
  inflateEnd(&z);
  if (!whole)
    return std::nullopt;

  const size_t pixel_bytes = row_bytes - 1;
  std::vector<uint8_t> pixels(pixel_bytes * static_cast<size_t>(height));
  for (size_t y = 0; y < static_cast<size_t>(height); ++y) {
    const uint8_t filter = filtered[y * row_bytes];
    const uint8_t* in = filtered.data() + y * row_bytes + 1;
    uint8_t* out = pixels.data() + y * pixel_bytes;
    if (filter > 2)
      return std::nullopt;
    for (size_t i = 0; i < pixel_bytes; ++i) {
      const uint8_t left = i >= 4 ? out[i - 4] : 0;
      const uint8_t up = y > 0 ? out[i - pixel_bytes] : 0;
      out[i] = static_cast<uint8_t>(in[i] + (filter == 1 ? left : filter == 2 ? up : 0));
    }
  }
  return pixels;
}

std::vector<uint8_t> Bytes(const Texture2D& picture) {
  std::vector<uint8_t> bytes(picture.pixels().size() * 4);
  std::memcpy(bytes.data(), picture.pixels().data(), bytes.size());
  return bytes;
}

// The widths give a row's zeros after its first (4 x width - 1) every kind of ending: shorter
// than one run of 258 (1, 64), one zero past a whole run (65), a run and 257 (129), and the
// screen's (1920: 29 runs and 197). The rows: runs of repeats in the middle, at the end, filling
// the whole picture after its first row, and single repeats between changes.
TEST(EncodePNG, RowsThatRepeatTheRowAboveDecodeToTheSamePixels) {
  const RowsCase cases[] = {
      {"narrowest", 1, "aaabbbbc"},
      {"short row", 64, "abbbbbbbbbbbba"},
      {"one zero past a run", 65, "aabbc"},
      {"a run and 257", 129, "abbaab"},
      {"screen width", 1920, "aaaabccccd"},
      {"repeats to the end", 1920, "abbbbbbbbb"},
      {"all one row", 300, "aaaaaaaaaa"},
      {"every other row", 40, "aabbaabbccdd"},
      {"no repeats", 33, "abcdefg"},
      // Rows wider than the encoder's batch: one row at a time.
      {"widest", Texture2D::kMaxSize, "abba"},
  };
  for (const RowsCase& c : cases) {
    SCOPED_TRACE(c.name);
    const Texture2D original = Picture(c.width, c.rows);
    const std::string png = Encoded(original);

    Texture2D loaded;
    ASSERT_TRUE(loaded.LoadImage(png));
    ASSERT_EQ(loaded.width(), original.width());
    ASSERT_EQ(loaded.height(), original.height());
    EXPECT_TRUE(loaded.pixels() == original.pixels());

    const auto inflated = InflatedPixels(png, c.width, static_cast<int>(std::strlen(c.rows)));
    ASSERT_TRUE(inflated.has_value());
    EXPECT_TRUE(*inflated == Bytes(original));
  }
}

// A screen of flat boxes is mostly rows that repeat the row above: each costs a few bytes of the
// file, whatever its width.
TEST(EncodePNG, AFlatScreenIsAFewBytesARow) {
  Texture2D screen(1920, 1080);
  for (int y = 0; y < screen.height(); ++y) {
    for (int x = 0; x < screen.width(); ++x) {
      const bool box = x >= 300 && x < 900 && y >= 200 && y < 700;
      screen.SetPixel(x, y, box ? Color32{250, 200, 40, 255} : Color32{30, 60, 120, 255});
    }
  }
  const std::string png = Encoded(screen);

  EXPECT_LT(png.size(), 12u * 1080);
  Texture2D loaded;
  ASSERT_TRUE(loaded.LoadImage(png));
  EXPECT_TRUE(loaded.pixels() == screen.pixels());
  const auto inflated = InflatedPixels(png, screen.width(), screen.height());
  ASSERT_TRUE(inflated.has_value());
  EXPECT_TRUE(*inflated == Bytes(screen));
}

}  // namespace
}  // namespace engine
