/*
 * Holds a painter and the pixels it last filled. Paint replaces those pixels, and the reading
 * methods answer from them without painting again. A pixel width of 0 stands for having no
 * picture.
 */
#include "engine/render/surface.h"

#include <cstdint>
#include <vector>

#include "engine/io/png_write.h"
#include "engine/log.h"
#include "engine/render/painter.h"

namespace engine {

struct Surface::Impl {
  explicit Impl(std::filesystem::path font_file) : painter(std::move(font_file)) {}
  Painter painter;
  Pixels pixels;
};

Surface::Surface(std::filesystem::path font_file)
    : impl_(std::make_unique<Impl>(std::move(font_file))) {}

// Defined here because destroying the unique_ptr needs the complete Impl.
Surface::~Surface() = default;

void Surface::Paint(const DrawList& frame) {
  if (frame.width <= 0 || frame.height <= 0 || frame.width > Texture2D::kMaxSize ||
      frame.height > Texture2D::kMaxSize) {
    Log::Error("Surface: a frame of " + std::to_string(frame.width) + " x " +
               std::to_string(frame.height) + " pixels cannot be painted");
    // Dropping the old pixels keeps an earlier frame from being read as the refused one.
    impl_->pixels = {};
    return;
  }
  impl_->painter.Paint(frame, impl_->pixels);
}

const std::vector<size_t>& Surface::cutTexts() const {
  static const std::vector<size_t> kNone;
  // A frame that could not be painted has no texts.
  return impl_->pixels.width == 0 ? kNone : impl_->painter.cutTexts();
}

Texture2D Surface::Read() const {
  const Pixels& p = impl_->pixels;
  if (p.width == 0)
    return {};
  // The painter's words are 0xAARRGGBB; a texture's pixels are bytes in R, G, B, A order.
  std::vector<Color32> pixels(p.words.size());
  for (size_t i = 0; i < p.words.size(); ++i) {
    // The word 0xFF336699 gives R 0x33, G 0x66, B 0x99 and A 0xFF; each cast keeps only the low
    // eight bits.
    const uint32_t w = p.words[i];
    pixels[i] = {static_cast<uint8_t>(w >> 16), static_cast<uint8_t>(w >> 8),
                 static_cast<uint8_t>(w), static_cast<uint8_t>(w >> 24)};
  }
  return Texture2D(p.width, p.height, std::move(pixels));
}

std::string Surface::EncodeToPNG() const {
  const Pixels& p = impl_->pixels;
  return EncodePNG(p.width, p.height, [&p](int y, uint8_t* rgba) {
    // Rows lie end to end, so at width 1920 row 2 begins at word 3840. Both factors are widened
    // first, so the product is not limited to int.
    const uint32_t* row = p.words.data() + size_t(y) * size_t(p.width);
    for (int x = 0; x < p.width; ++x, rgba += 4) {
      const uint32_t w = row[x];
      rgba[0] = static_cast<uint8_t>(w >> 16);
      rgba[1] = static_cast<uint8_t>(w >> 8);
      rgba[2] = static_cast<uint8_t>(w);
      rgba[3] = static_cast<uint8_t>(w >> 24);
    }
  });
}

}  // namespace engine
