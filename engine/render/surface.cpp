#include "engine/render/surface.h"

#include "engine/log.h"
#include "engine/render/painter.h"

namespace engine {

struct Surface::Impl {
  std::filesystem::path font_file;
  SDL_Surface* pixels = nullptr;
  SDL_Renderer* renderer = nullptr;
  std::unique_ptr<Painter> painter;

  void Release() {
    painter.reset();
    if (renderer)
      SDL_DestroyRenderer(renderer);
    if (pixels)
      SDL_FreeSurface(pixels);
    renderer = nullptr;
    pixels = nullptr;
  }

  // A surface of this size with its renderer; false (logged) when SDL cannot make one.
  bool Resize(int width, int height) {
    if (pixels && pixels->w == width && pixels->h == height)
      return true;
    Release();
    pixels = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (pixels)
      renderer = SDL_CreateSoftwareRenderer(pixels);
    if (!renderer) {
      Log::Error("Surface: cannot make a " + std::to_string(width) + " x " +
                 std::to_string(height) + " picture: " + SDL_GetError());
      Release();
      return false;
    }
    painter = std::make_unique<Painter>(renderer, font_file);
    return true;
  }
};

Surface::Surface(std::filesystem::path font_file) : impl_(std::make_unique<Impl>()) {
  impl_->font_file = std::move(font_file);
}

Surface::~Surface() {
  impl_->Release();
}

void Surface::Paint(const DrawList& frame) {
  if (frame.width <= 0 || frame.height <= 0 || frame.width > Texture2D::kMaxSize ||
      frame.height > Texture2D::kMaxSize) {
    Log::Error("Surface: a frame of " + std::to_string(frame.width) + " x " +
               std::to_string(frame.height) + " pixels cannot be painted");
    return;
  }
  if (!impl_->Resize(frame.width, frame.height))
    return;
  impl_->painter->Paint(frame);
  SDL_RenderFlush(impl_->renderer);
}

Texture2D Surface::Read() const {
  const SDL_Surface* s = impl_->pixels;
  if (!s)
    return {};
  Texture2D texture(s->w, s->h);
  for (int y = 0; y < s->h; ++y) {
    const auto* row = static_cast<const uint8_t*>(s->pixels) + y * s->pitch;
    for (int x = 0; x < s->w; ++x) {
      const uint8_t* p = row + 4 * x;
      texture.SetPixel(x, y, {p[0], p[1], p[2], p[3]});
    }
  }
  return texture;
}

}  // namespace engine
