/*
 * Turns PNG bytes into RGBA pixels held in memory and gives bounded access to them. LoadImage goes
 * from cheap checks to costly ones: signature, chunk walk, header, size limits, and only then the
 * allocation and decoding. It decodes into a local vector and moves that into the members last, so
 * a failure leaves the old image whole. The sized constructors and LoadImage keep pixels_ at
 * width_ times height_ entries, which the index in GetPixel and SetPixel relies on.
 */
#include "engine/io/texture.h"

#include <png.h>

#include <algorithm>

#include "engine/log.h"

namespace engine {

namespace {

// libpng reads and writes PNG_FORMAT_RGBA straight into the pixel vector.
static_assert(sizeof(Color32) == 4 && alignof(Color32) == 1);

// Whether the chunks after the signature run, each whole, up to the end chunk. libpng's simplified
// reader stops after the image data, so a file cut off after it would otherwise pass.
bool ReachesEndChunk(std::string_view bytes) {
  // Starts past the 8-byte signature; LoadImage has checked that at least 8 bytes exist, so the
  // unsigned subtraction below cannot wrap.
  size_t at = 8;
  while (bytes.size() - at >= 12) {
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data() + at);
    const size_t length = png_get_uint_32(p);
    if (std::string_view(bytes.data() + at + 4, 4) == "IEND")
      return true;
    // Compared by subtraction, as adding a huge claimed length to the position could overflow. The
    // loop condition keeps the right side from wrapping.
    if (length > bytes.size() - at - 12)
      return false;
    // Length, type and checksum take 12 bytes besides the data: a first chunk with 13 data bytes
    // moves the position from 8 to 33.
    at += 12 + length;
  }
  return false;
}

}  // namespace

Texture2D::Texture2D(int width, int height, bool mip_maps) : mip_maps_(mip_maps) {
  if (width < 0 || height < 0 || width > kMaxSize || height > kMaxSize) {
    Log::Error("Texture2D: size " + std::to_string(width) + " x " + std::to_string(height) +
               " is out of range; the texture is empty");
    return;
  }
  width_ = width;
  height_ = height;
  pixels_.resize(static_cast<size_t>(width) * static_cast<size_t>(height));
}

Texture2D::Texture2D(int width, int height, std::vector<Color32> pixels) {
  if (width < 0 || height < 0 || width > kMaxSize || height > kMaxSize ||
      pixels.size() != static_cast<size_t>(width) * static_cast<size_t>(height)) {
    Log::Error("Texture2D: " + std::to_string(pixels.size()) + " pixels do not make " +
               std::to_string(width) + " x " + std::to_string(height) + "; the texture is empty");
    return;
  }
  width_ = width;
  height_ = height;
  pixels_ = std::move(pixels);
}

Color32 Texture2D::GetPixel(int x, int y) const {
  // Must come before the clamps, whose upper bound would be -1 for a side of 0.
  if (pixels_.empty())
    return {};
  x = std::clamp(x, 0, width_ - 1);
  y = std::clamp(y, 0, height_ - 1);
  return pixels_[static_cast<size_t>(y) * width_ + x];
}

void Texture2D::SetPixel(int x, int y, Color32 color) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_)
    return;
  pixels_[static_cast<size_t>(y) * width_ + x] = color;
}

bool Texture2D::LoadImage(std::string_view bytes) {
  const auto* data = reinterpret_cast<png_const_bytep>(bytes.data());
  if (bytes.size() < 8 || png_sig_cmp(data, 0, 8) != 0) {
    Log::Warning("Texture2D: LoadImage: not a PNG image");
    return false;
  }
  if (!ReachesEndChunk(bytes)) {
    Log::Warning("Texture2D: LoadImage: corrupt PNG: the data ends before the end chunk");
    return false;
  }
  // The simplified API keeps libpng's error jumps inside libpng: a failure is a zero return.
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_memory(&image, data, bytes.size())) {
    Log::Warning(std::string("Texture2D: LoadImage: corrupt PNG: ") + image.message);
    return false;
  }
  if (image.width == 0 || image.height == 0) {
    Log::Warning("Texture2D: LoadImage: corrupt PNG: it has no pixels");
    png_image_free(&image);
    return false;
  }
  // The product is widened to 64 bits first. 16384 x 1024 is exactly kMaxPixels and passes; 16384
  // x 1025 is refused.
  if (image.width > kMaxSize || image.height > kMaxSize ||
      int64_t{image.width} * image.height > kMaxPixels) {
    Log::Error("Texture2D: LoadImage: a PNG of " + std::to_string(image.width) + " x " +
               std::to_string(image.height) + " pixels is too large (at most " +
               std::to_string(kMaxSize) + " on a side and " + std::to_string(kMaxPixels) +
               " pixels)");
    png_image_free(&image);
    return false;
  }
  image.format = PNG_FORMAT_RGBA;
  std::vector<Color32> pixels(static_cast<size_t>(image.width) * image.height);
  // Frees the image whether or not it succeeds.
  if (!png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr)) {
    Log::Warning(std::string("Texture2D: LoadImage: corrupt PNG: ") + image.message);
    return false;
  }
  // The casts cannot overflow, since both sides are at most kMaxSize here.
  width_ = static_cast<int>(image.width);
  height_ = static_cast<int>(image.height);
  pixels_ = std::move(pixels);
  return true;
}

}  // namespace engine
