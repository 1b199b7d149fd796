// Texture2D::EncodeToPNG: the texture as a PNG file, written in one pass.
//
// Screenshots are mostly flat boxes of colour: each row is filtered against the pixel to its left
// only (libpng's cheapest filter that still turns a flat row into zeros) and deflated at a fast
// level, which keeps a 1920 x 1080 picture to a few milliseconds and a small file.
#include <png.h>

#include <csetjmp>
#include <string>

#include "engine/io/texture.h"
#include "engine/log.h"

namespace engine {
namespace {

// The row filter and the deflate level of every picture written.
constexpr int kRowFilter = PNG_FILTER_SUB;
constexpr int kDeflateLevel = 1;

struct Writing {
  std::string out;
  std::string error;
};

void Append(png_structp png, png_bytep data, png_size_t length) {
  auto* writing = static_cast<Writing*>(png_get_io_ptr(png));
  writing->out.append(reinterpret_cast<const char*>(data), length);
}

void Flush(png_structp) {}

[[noreturn]] void Fail(png_structp png, png_const_charp message) {
  static_cast<Writing*>(png_get_error_ptr(png))->error = message;
  png_longjmp(png, 1);
}

void Warn(png_structp, png_const_charp) {}

// Writes the rows into `writing`; false when libpng gave up (the reason in writing.error). Kept
// free of objects with destructors, as libpng leaves it by a long jump.
bool Write(Writing& writing, const Color32* pixels, png_uint_32 width, png_uint_32 height) {
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, &writing, Fail, Warn);
  if (!png) {
    writing.error = "out of memory";
    return false;
  }
  png_infop info = png_create_info_struct(png);
  if (!info || setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    if (writing.error.empty())
      writing.error = "out of memory";
    return false;
  }
  png_set_write_fn(png, &writing, Append, Flush);
  png_set_IHDR(png, info, width, height, 8, PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_set_filter(png, PNG_FILTER_TYPE_BASE, kRowFilter);
  png_set_compression_level(png, kDeflateLevel);
  png_write_info(png, info);
  for (png_uint_32 y = 0; y < height; ++y)
    png_write_row(png, reinterpret_cast<png_const_bytep>(pixels + size_t{y} * width));
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return true;
}

}  // namespace

std::string Texture2D::EncodeToPNG() const {
  if (pixels_.empty()) {
    Log::Error("Texture2D: EncodeToPNG: the texture is empty");
    return {};
  }
  Writing writing;
  // Room for a screenshot's file, so the string seldom grows while it is written.
  writing.out.reserve(pixels_.size() / 4 + 1024);
  if (!Write(writing, pixels_.data(), static_cast<png_uint_32>(width_),
             static_cast<png_uint_32>(height_))) {
    Log::Error("Texture2D: EncodeToPNG: " + writing.error);
    return {};
  }
  return std::move(writing.out);
}

}  // namespace engine
