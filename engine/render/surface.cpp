#include "engine/render/surface.h"

#include <cstdint>
#include <vector>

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

Surface::~Surface() = default;

void Surface::Paint(const DrawList& frame) {
  if (frame.width <= 0 || frame.height <= 0 || frame.width > Texture2D::kMaxSize ||
      frame.height > Texture2D::kMaxSize) {
    Log::Error("Surface: a frame of " + std::to_string(frame.width) + " x " +
               std::to_string(frame.height) + " pixels cannot be painted");
    return;
  }
  impl_->painter.Paint(frame, impl_->pixels);
}

Texture2D Surface::Read() const {
  const Pixels& p = impl_->pixels;
  if (p.width == 0)
    return {};
  // The painter's words are 0xAARRGGBB; a texture's pixels are bytes in R, G, B, A order.
  std::vector<Color32> pixels(p.words.size());
  for (size_t i = 0; i < p.words.size(); ++i) {
    const uint32_t w = p.words[i];
    pixels[i] = {static_cast<uint8_t>(w >> 16), static_cast<uint8_t>(w >> 8),
                 static_cast<uint8_t>(w), static_cast<uint8_t>(w >> 24)};
  }
  return Texture2D(p.width, p.height, std::move(pixels));
}

}  // namespace engine
