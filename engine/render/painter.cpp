#include "engine/render/painter.h"

#include <algorithm>
#include <cmath>
#include <sstream>
#include <vector>

#include "engine/log.h"

namespace engine {
namespace {

// Object names are written this high, in pixels, where the box is tall enough.
constexpr int kLabelSize = 16;
constexpr int kLabelPadding = 4;
// A text not drawn in this many paints is dropped from the cache.
constexpr int64_t kTextKeepPaints = 120;
constexpr int kLargestFontSize = 512;
// Best-fit sizes remembered before the memory starts again.
constexpr size_t kMostFittedTexts = 1000;

// An engine rectangle (from the lower-left corner) in the renderer's space (from the top).
SDL_Rect ToSdl(Rect r, int screen_height) {
  const int left = static_cast<int>(std::lround(r.x));
  const int right = static_cast<int>(std::lround(r.x + r.width));
  const int bottom = static_cast<int>(std::lround(r.y));
  const int top = static_cast<int>(std::lround(r.y + r.height));
  return {left, screen_height - top, right - left, top - bottom};
}

SDL_Rect Intersect(SDL_Rect a, SDL_Rect b) {
  SDL_Rect out{0, 0, 0, 0};
  SDL_IntersectRect(&a, &b, &out);
  return out;
}

int HorizontalOf(TextAnchor anchor) {
  switch (anchor) {
    case TextAnchor::UpperLeft:
    case TextAnchor::MiddleLeft:
    case TextAnchor::LowerLeft:
      return TTF_WRAPPED_ALIGN_LEFT;
    case TextAnchor::UpperRight:
    case TextAnchor::MiddleRight:
    case TextAnchor::LowerRight:
      return TTF_WRAPPED_ALIGN_RIGHT;
    default:
      return TTF_WRAPPED_ALIGN_CENTER;
  }
}

// -1 at the top, 0 in the middle, 1 at the bottom.
int VerticalOf(TextAnchor anchor) {
  switch (anchor) {
    case TextAnchor::UpperLeft:
    case TextAnchor::UpperCenter:
    case TextAnchor::UpperRight:
      return -1;
    case TextAnchor::LowerLeft:
    case TextAnchor::LowerCenter:
    case TextAnchor::LowerRight:
      return 1;
    default:
      return 0;
  }
}

std::vector<std::string> LinesOf(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);)
    lines.push_back(line.empty() ? " " : line);
  return lines;
}

}  // namespace

Painter::Painter(SDL_Renderer* renderer, std::filesystem::path font_file)
    : renderer_(renderer), font_file_(std::move(font_file)) {
  ttf_ready_ = TTF_Init() == 0;
  if (!ttf_ready_) {
    Log::Error(std::string("Renderer: the font library does not start (") + TTF_GetError() +
               "); texts are not drawn");
    font_missing_ = true;
  }
}

Painter::~Painter() {
  for (auto& [key, text] : texts_)
    SDL_DestroyTexture(text.texture);
  for (auto& [size, font] : fonts_)
    TTF_CloseFont(font);
  if (ttf_ready_)
    TTF_Quit();
}

void Painter::Paint(const DrawList& list) {
  ++paint_count_;
  SDL_RenderSetClipRect(renderer_, nullptr);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer_, list.background.r, list.background.g, list.background.b, 255);
  SDL_RenderClear(renderer_);
  for (const DrawItem& item : list.items) {
    SetClip(item, list.height);
    if (item.kind == DrawItem::Kind::Box) {
      FillBox(item, list.height);
      WriteLabel(item, list.height);
    } else {
      DrawText(item, list.height);
    }
  }
  SDL_RenderSetClipRect(renderer_, nullptr);
  if (paint_count_ % kTextKeepPaints == 0)
    DropUnusedTexts();
}

void Painter::SetClip(const DrawItem& item, int screen_height) {
  if (!item.clipped) {
    SDL_RenderSetClipRect(renderer_, nullptr);
    return;
  }
  const SDL_Rect clip = ToSdl(item.clip, screen_height);
  SDL_RenderSetClipRect(renderer_, &clip);
}

void Painter::FillBox(const DrawItem& item, int screen_height) {
  const SDL_Rect r = ToSdl(item.rect, screen_height);
  if (r.w <= 0 || r.h <= 0)
    return;
  const Color32 c = item.color;
  SDL_SetRenderDrawBlendMode(renderer_, c.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
  SDL_RenderFillRect(renderer_, &r);
}

void Painter::WriteLabel(const DrawItem& box, int screen_height) {
  const SDL_Rect r = ToSdl(box.rect, screen_height);
  if (box.text.empty() || r.h < kLabelSize + kLabelPadding || r.w < 2 * kLabelPadding)
    return;
  const RenderedText* label = Rendered(box.text, kLabelSize, 0, TTF_WRAPPED_ALIGN_LEFT);
  if (!label)
    return;
  // Dark writing on light boxes, light on dark ones.
  const Color32 c = box.color;
  const uint8_t ink = 0.299 * c.r + 0.587 * c.g + 0.114 * c.b > 140 ? 0 : 255;
  SDL_SetTextureColorMod(label->texture, ink, ink, ink);
  SDL_SetTextureAlphaMod(label->texture, c.a);
  SDL_Rect inside = r;
  if (box.clipped)
    inside = Intersect(inside, ToSdl(box.clip, screen_height));
  SDL_RenderSetClipRect(renderer_, &inside);
  const SDL_Rect at{r.x + kLabelPadding, r.y + kLabelPadding, label->width, label->height};
  SDL_RenderCopy(renderer_, label->texture, nullptr, &at);
}

void Painter::DrawText(const DrawItem& item, int screen_height) {
  const int size =
      std::clamp(item.best_fit ? FittingSize(item) : item.font_size, 1, kLargestFontSize);
  const int wrap =
      item.wrap && !item.best_fit ? std::max(1, static_cast<int>(std::lround(item.rect.width))) : 0;
  const int align = HorizontalOf(item.alignment);
  const RenderedText* text = Rendered(item.text, size, wrap, align);
  if (!text)
    return;
  const SDL_Rect r = ToSdl(item.rect, screen_height);
  SDL_Rect at{r.x, r.y, text->width, text->height};
  if (align == TTF_WRAPPED_ALIGN_CENTER)
    at.x = r.x + (r.w - text->width) / 2;
  else if (align == TTF_WRAPPED_ALIGN_RIGHT)
    at.x = r.x + r.w - text->width;
  const int vertical = VerticalOf(item.alignment);
  if (vertical == 0)
    at.y = r.y + (r.h - text->height) / 2;
  else if (vertical > 0)
    at.y = r.y + r.h - text->height;
  SDL_SetTextureColorMod(text->texture, item.color.r, item.color.g, item.color.b);
  SDL_SetTextureAlphaMod(text->texture, item.color.a);
  SDL_RenderCopy(renderer_, text->texture, nullptr, &at);
}

int Painter::FittingSize(const DrawItem& item) {
  std::string key = item.text;
  key += '\x1f' + std::to_string(item.font_size) + ',' + std::to_string(item.rect.width) + ',' +
         std::to_string(item.rect.height);
  if (auto it = fitted_.find(key); it != fitted_.end())
    return it->second;
  if (fitted_.size() > kMostFittedTexts)
    fitted_.clear();
  const int size = MeasureFittingSize(item);
  fitted_.emplace(std::move(key), size);
  return size;
}

int Painter::MeasureFittingSize(const DrawItem& item) {
  const std::vector<std::string> lines = LinesOf(item.text);
  const auto fits = [&](int size, double& scale) {
    TTF_Font* font = FontOfSize(size);
    if (!font)
      return true;
    int widest = 1;
    for (const std::string& line : lines) {
      int w = 0, h = 0;
      TTF_SizeUTF8(font, line.c_str(), &w, &h);
      widest = std::max(widest, w);
    }
    const int tall = std::max(1, TTF_FontLineSkip(font) * static_cast<int>(lines.size()));
    scale = std::min(item.rect.width / widest, item.rect.height / tall);
    return scale >= 1;
  };
  int size = std::clamp(item.font_size, 1, kLargestFontSize);
  double scale = 1;
  // Glyph sizes do not follow the font size exactly: scale once, then step down until it fits.
  if (fits(size, scale))
    return size;
  size = std::max(1, static_cast<int>(size * scale));
  for (int step = 0; step < 8 && size > 1 && !fits(size, scale); ++step)
    --size;
  return size;
}

const Painter::RenderedText* Painter::Rendered(const std::string& text, int size, int wrap_width,
                                               int align) {
  std::string key = text;
  key += '\x1f' + std::to_string(size) + ',' + std::to_string(wrap_width) + ',' +
         std::to_string(align);
  if (auto it = texts_.find(key); it != texts_.end()) {
    it->second.last_used = paint_count_;
    return &it->second;
  }
  TTF_Font* font = FontOfSize(size);
  if (!font)
    return nullptr;
  TTF_SetFontWrappedAlign(font, align);
  SDL_Surface* surface = TTF_RenderUTF8_Blended_Wrapped(
      font, text.c_str(), SDL_Color{255, 255, 255, 255}, static_cast<Uint32>(wrap_width));
  if (!surface)
    return nullptr;  // nothing to show (an empty line) or glyphs the font cannot set
  SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, surface);
  RenderedText rendered{texture, surface->w, surface->h, paint_count_};
  SDL_FreeSurface(surface);
  if (!texture)
    return nullptr;
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  return &texts_.emplace(std::move(key), rendered).first->second;
}

TTF_Font* Painter::FontOfSize(int size) {
  if (font_missing_)
    return nullptr;
  if (auto it = fonts_.find(size); it != fonts_.end())
    return it->second;
  TTF_Font* font = TTF_OpenFont(font_file_.c_str(), size);
  if (!font) {
    font_missing_ = true;
    Log::Error("Renderer: cannot open the font " + font_file_.string() + " (" + TTF_GetError() +
               "); texts are not drawn");
    return nullptr;
  }
  fonts_.emplace(size, font);
  return font;
}

void Painter::DropUnusedTexts() {
  std::erase_if(texts_, [this](auto& entry) {
    if (paint_count_ - entry.second.last_used < kTextKeepPaints)
      return false;
    SDL_DestroyTexture(entry.second.texture);
    return true;
  });
}

}  // namespace engine
