/*
 * Paints the finger's strokes into a render target and fades the dust once enough is painted.
 * Process turns the held finger into one stamp point; LateUpdate then clears the target if Init
 * asked for it, stamps that point and counts the painted pixels. Reaching kRevealShare sets
 * image_showing, which stops the painting and lets Process run the fade. The end of the fade sets
 * image_shown, and both steps rest until the flags are reset.
 */
#include "scenes/scene11/mask_camera.h"

#include <algorithm>
#include <vector>

#include "engine/input.h"
#include "engine/io/render_target_mask.h"
#include "engine/log.h"
#include "engine/objects/sprite_renderer.h"
#include "engine/time/time.h"
#include "scenes/scene11/input_manager.h"

namespace Bomsel {

void MaskCamera::Awake() {
  Instance = this;
  // Has to happen before Init, which shares target_ with the dust: a target replaced later would
  // leave the dust masked by the old one.
  if (target_->width() != Width || target_->height() != Height)
    target_ = std::make_shared<engine::RenderTexture>(Width, Height);
}

void MaskCamera::SetDustOpacity(float alpha) {
  if (!dust)
    return;
  if (auto* sprite = dust->GetComponent<engine::SpriteRenderer>())
    sprite->color = {1, 1, 1, alpha};
}

void MaskCamera::Init() {
  if (dust) {
    if (const auto* sprite = dust->GetComponent<engine::SpriteRenderer>())
      screen_rect = sprite->bounds();
  }
  SetDustOpacity(1);
  image_showing = false;
  image_shown = false;
  // Just a request: the clearing waits for LateUpdate, where it comes ahead of the first stamp.
  clear_gl = true;
  newHolePosition.reset();
  if (dust) {
    dust->SetActive(true);
    auto* holes = dust->GetComponent<engine::RenderTargetMask>();
    if (!holes)
      holes = dust->AddComponent<engine::RenderTargetMask>();
    holes->target = target_;
    holes->set_enabled(true);
  }
  count = 0;
}

void MaskCamera::Release() {
  image_shown = false;
  image_showing = false;
}

void MaskCamera::ShowImage() {
  image_showing = true;
  image_shown = false;
  cur_time = 0;
}

void MaskCamera::Process() {
  // A point is used for one frame; without the reset a lifted finger would go on stamping its last
  // spot.
  newHolePosition.reset();
  if (image_showing) {
    cur_time += static_cast<float>(engine::Time::deltaTime());
    // The fade starts from half opacity: with showing_time 1, the dust is at 0.375 after 0.25 s.
    SetDustOpacity(engine::Lerp(0.5f, 0, std::clamp(cur_time / showing_time, 0.0f, 1.0f)));
    if (cur_time >= showing_time) {
      image_shown = true;
      image_showing = false;
    }
    return;
  }
  if (image_shown || !engine::Input::Current().GetMouseButton(0) || !InputManager::Instance)
    return;
  const engine::Vector2 p = InputManager::Instance->touchPosition;
  const engine::Rect& r = screen_rect;
  // A rect of zero width or height contains no point, so the divisions below never meet a 0.
  if (p.x >= r.x && p.x < r.x + r.width && p.y >= r.y && p.y < r.y + r.height) {
    // For a rect from x -3 with width 6, a finger at x 0 lands on mask column 75 of 150.
    newHolePosition = engine::Vector2{static_cast<float>(Width) * (p.x - r.x) / r.width,
                                      static_cast<float>(Height) * (p.y - r.y) / r.height};
  }
}

namespace {

// The painted (not fully transparent) pixels of a block of `columns` x `rows` at the start of
// `pixels`, whose rows lie `stride` pixels apart.
int PaintedIn(const engine::Color32* pixels, int stride, int columns, int rows) {
  int painted = 0;
  for (int y = 0; y < rows; ++y) {
    const engine::Color32* row = pixels + static_cast<size_t>(y) * static_cast<size_t>(stride);
    for (int x = 0; x < columns; ++x)
      painted += row[x].a != 0;
  }
  return painted;
}

}  // namespace

float MaskCamera::CleaningPercent(const engine::Texture2D& texture) const {
  int painted = 0;
  if (texture.width() == Width && texture.height() == Height) {
    // The read-back copy is exactly the mask: count its pixels as they lie.
    painted = PaintedIn(texture.pixels().data(), Width, Width, Height);
  } else {
    for (int y = 0; y < Height; ++y) {
      for (int x = 0; x < Width; ++x)
        painted += texture.GetPixel(x, y).a != 0;
    }
  }
  return static_cast<float>(painted) / static_cast<float>(Width * Height);
}

void MaskCamera::Stamp(engine::Vector2 point) {
  const engine::Texture2D* brush = eraser_material.mainTexture.get();
  const float w = brush ? static_cast<float>(brush->width()) : 0;
  const float h = brush ? static_cast<float>(brush->height()) : 0;
  const float width = static_cast<float>(Width);
  const float height = static_cast<float>(Height);
  // The quad is given in shares of the mask's size: a brush 50 pixels wide at scale 5 covers 10
  // mask pixels, so around x 75 of 150 it runs from 70 / 150 to 80 / 150.
  const float left = (point.x - w / scale * 0.5f) / width;
  const float bottom = (point.y - h / scale * 0.5f) / height;
  const float right = left + w / (width * scale);
  const float top = bottom + h / (height * scale);
  target_->DrawQuad({{{{left, top}, {0, 1}},
                      {{right, top}, {1, 1}},
                      {{right, bottom}, {1, 0}},
                      {{left, bottom}, {0, 0}}}},
                    eraser_material);
}

std::unique_ptr<engine::Texture2D> MaskCamera::ReadBack() const {
  // Read back as drawn: no compression, so the count of painted pixels is exact.
  auto copy = std::make_unique<engine::Texture2D>(Width, Height);
  target_->ReadPixels({0, 0, Width, Height}, *copy, 0, 0);
  return copy;
}

std::unique_ptr<engine::Texture2D> MaskCamera::CutHole(engine::Vector2 point) {
  Stamp(point);
  return ReadBack();
}

float MaskCamera::PaintedShare() const {
  using engine::Texture2D;
  if (Width < 0 || Height < 0 || Width > Texture2D::kMaxSize || Height > Texture2D::kMaxSize)
    return CleaningPercent(*ReadBack());  // no copy of that size: it says why, as it always did
  // The copy holds the target's pixels of columns 0 ... Width - 1 and rows 0 ... Height - 1
  // (flipped upright), transparent where the target ends: the same count, made without it.
  const int columns = std::min(Width, target_->width());
  const int rows = std::min(Height, target_->height());
  const int painted = PaintedIn(target_->pixels().data(), target_->width(), columns, rows);
  // The divisor stays Width * Height even where the target is smaller, so the pixels it lacks
  // count as unpainted.
  return static_cast<float>(painted) / static_cast<float>(Width * Height);
}

void MaskCamera::LateUpdate() {
  if (image_shown || image_showing)
    return;
  if (clear_gl) {
    clear_gl = false;
    target_->Clear({0, 0, 0, 0});
  }
  if (!newHolePosition)
    return;
  Stamp(*newHolePosition);
  // At 150 x 60 the mask has 9000 pixels, so 2700 painted ones are enough. isCleared is set here,
  // at the start of the fade, so the scene can go on while the dust still fades.
  if (PaintedShare() >= kRevealShare) {
    engine::Log::Info("isCleared");
    image_showing = true;
    image_shown = false;
    cur_time = 0;
    isCleared = true;
  }
}

}  // namespace Bomsel
