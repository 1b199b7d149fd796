// The PNG writer, whose screenshots are mostly rows that repeat the row above and go out as
// deflate blocks made by hand: whatever the width and the mix of repeated and changed rows, the
// file it writes reads back as the very same pixels, and zlib finds its stream whole.
//
// The input: two bytes of width (1 to 1,100 pixels: a row's zeros end every way a run of 258 can),
// then a byte a row (at most 64): under 96 the row repeats the one above, under 160 it is one
// flat colour, otherwise its pixels are the input's bytes from there on, over and over.
#include <zlib.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "engine/io/png_write.h"
#include "engine/io/texture.h"
#include "fuzz/fuzz_target.h"

namespace {

// The image data's zlib stream read by zlib itself, which checks what libpng lets pass (the
// stream's checksum): whole, ended, nothing after it, each row's filter byte and pixels.
bool StreamIsWhole(const std::string& png, size_t rows, size_t row_bytes) {
  constexpr size_t kImageData = 33;  // the signature and the header chunk
  if (png.size() < kImageData + 12 || png.compare(kImageData + 4, 4, "IDAT") != 0)
    return false;
  const auto* p = reinterpret_cast<const uint8_t*>(png.data() + kImageData);
  const size_t length = size_t{p[0]} << 24 | size_t{p[1]} << 16 | size_t{p[2]} << 8 | p[3];
  std::vector<Bytef> filtered(rows * (row_bytes + 1) + 1);
  uLongf made = filtered.size();
  uLong read = length;
  const int result = uncompress2(filtered.data(), &made, p + 8, &read);
  return result == Z_OK && read == length && made == filtered.size() - 1;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  constexpr size_t kMostRows = 64;
  constexpr int kMostWidth = 1100;
  if (size < 3)
    return 0;
  const int width = 1 + (data[0] | data[1] << 8) % kMostWidth;
  const size_t row_bytes = size_t{4} * static_cast<size_t>(width);
  const size_t height = std::min(size - 2, kMostRows);
  std::vector<uint8_t> pixels(row_bytes * height);
  for (size_t y = 0; y < height; ++y) {
    const uint8_t kind = data[2 + y];
    uint8_t* row = pixels.data() + y * row_bytes;
    if (kind < 96 && y > 0) {
      std::memcpy(row, row - row_bytes, row_bytes);
    } else if (kind < 160) {
      for (size_t i = 0; i < row_bytes; ++i)
        row[i] = static_cast<uint8_t>(i % 4 == 3 ? 255 : kind * (i % 4 + 1));
    } else {
      for (size_t i = 0; i < row_bytes; ++i)
        row[i] = data[(2 + y + i) % size];
    }
  }

  const std::string png =
      engine::EncodePNG(width, static_cast<int>(height), [&](int y, uint8_t* rgba) {
        std::memcpy(rgba, pixels.data() + static_cast<size_t>(y) * row_bytes, row_bytes);
      });
  FUZZ_CHECK(!png.empty());
  FUZZ_CHECK(StreamIsWhole(png, height, row_bytes));
  engine::Texture2D loaded;
  FUZZ_CHECK(loaded.LoadImage(png));
  FUZZ_CHECK(loaded.width() == width && loaded.height() == static_cast<int>(height));
  FUZZ_CHECK(std::memcmp(loaded.pixels().data(), pixels.data(), pixels.size()) == 0);
  return 0;
}
