// Images in memory: RGBA pixels with the sampling settings a renderer would use, read from and
// written to PNG.
//
// Row 0 is the top row, as in the file. The filter mode and the mip-map flag are kept with the
// texture for drawing; the headless engine does not sample. LoadImage accepts PNG only and
// leaves the texture as it was when the bytes are not a whole, valid PNG.
//
//   engine::Texture2D texture;
//   if (!texture.LoadImage(answer.body)) return;  // logged
//   texture.filterMode = engine::FilterMode::Point;
//   std::string png = texture.EncodeToPNG();
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/math.h"

namespace engine {

enum class FilterMode { Point, Bilinear, Trilinear };

class Texture2D {
 public:
  // Larger images are refused: a forged header must not make the loader claim gigabytes.
  static constexpr int kMaxSize = 16384;
  // The most pixels LoadImage accepts (64 MiB of RGBA), whatever the sides: a PNG header alone
  // sets the size, and the pixels are allocated before any image data is read.
  static constexpr int64_t kMaxPixels = int64_t{4096} * 4096;

  // An empty texture (0 x 0), as a download target before LoadImage.
  Texture2D() = default;
  // A texture of transparent black pixels; sizes outside 0..kMaxSize are logged and give 0 x 0.
  Texture2D(int width, int height, bool mip_maps = false);
  // A texture that takes `pixels`, row by row from the top; a count other than width x height, or
  // a size out of range, is logged and gives 0 x 0.
  Texture2D(int width, int height, std::vector<Color32> pixels);

  int width() const { return width_; }
  int height() const { return height_; }
  bool mipMaps() const { return mip_maps_; }
  FilterMode filterMode = FilterMode::Bilinear;

  // The pixel at (x, y); coordinates outside the image are clamped to its edge. An empty
  // texture gives transparent black.
  Color32 GetPixel(int x, int y) const;
  // Sets the pixel at (x, y); coordinates outside the image are ignored.
  void SetPixel(int x, int y, Color32 color);
  // Every pixel, row by row from the top.
  const std::vector<Color32>& pixels() const { return pixels_; }

  // Replaces size and pixels with the PNG image in `bytes` (any PNG colour type and depth,
  // converted to RGBA). False, with one line logged and the texture unchanged, for bytes that
  // are not a valid PNG, truncated or corrupt ones included (a warning), or for a picture wider
  // or higher than kMaxSize or of more than kMaxPixels (an error, before anything is allocated).
  bool LoadImage(std::string_view bytes);
  // The pixels as an RGBA PNG file; empty, with an error logged, for an empty texture.
  std::string EncodeToPNG() const;

 private:
  int width_ = 0;
  int height_ = 0;
  bool mip_maps_ = false;
  std::vector<Color32> pixels_;
};

}  // namespace engine
