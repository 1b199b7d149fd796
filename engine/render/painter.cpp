#include "engine/render/painter.h"

#include <algorithm>
#include <cmath>
#include <sstream>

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

uint32_t Word(Color32 c) {
  return 0xFF000000u | (uint32_t{c.r} << 16) | (uint32_t{c.g} << 8) | c.b;
}

// `color` over `under` at `alpha` (0 to 256), red with blue and green on their own, so two
// channels blend in one multiplication.
uint32_t Blend(uint32_t color, uint32_t under, uint32_t alpha) {
  const uint32_t keep = 256 - alpha;
  const uint32_t rb = ((color & 0xFF00FF) * alpha + (under & 0xFF00FF) * keep) >> 8;
  const uint32_t g = ((color & 0x00FF00) * alpha + (under & 0x00FF00) * keep) >> 8;
  return 0xFF000000u | (rb & 0xFF00FF) | (g & 0x00FF00);
}

// An 8-bit opacity as a blending weight from 0 to 256.
uint32_t Weight(uint32_t alpha) {
  return alpha + (alpha >> 7);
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

Painter::Painter(std::filesystem::path font_file) : font_file_(std::move(font_file)) {
  ttf_ready_ = TTF_Init() == 0;
  if (!ttf_ready_) {
    Log::Error(std::string("Renderer: the font library does not start (") + TTF_GetError() +
               "); texts are not drawn");
    font_missing_ = true;
  }
}

Painter::~Painter() {
  for (auto& [size, font] : fonts_)
    TTF_CloseFont(font);
  if (ttf_ready_)
    TTF_Quit();
}

// ---------------------------------------------------------------------------------------------
// Frames and boxes

void Painter::Paint(const DrawList& list, Pixels& out) {
  ++paint_count_;
  out.width = list.width;
  out.height = list.height;
  out.words.assign(static_cast<size_t>(list.width) * static_cast<size_t>(list.height),
                   Word(list.background));
  out_ = &out;
  for (const DrawItem& item : list.items) {
    clip_ = {0, 0, out.width, out.height};
    if (item.clipped)
      clip_ = Clipped(ToArea(item.clip));
    if (item.kind == DrawItem::Kind::Box && item.picture) {
      Draw(*item.picture, ToArea(item.rect), item.color.a);
    } else if (item.kind == DrawItem::Kind::Box) {
      Fill(Clipped(ToArea(item.rect)), item.color);
      WriteLabel(item);
    } else {
      DrawText(item);
    }
  }
  out_ = nullptr;
  if (paint_count_ % kTextKeepPaints == 0)
    DropUnusedTexts();
}

Painter::Area Painter::ToArea(Rect r) const {
  // Engine rectangles count from the lower-left corner, rows from the top.
  const int bottom_up = static_cast<int>(std::lround(r.y));
  const int top_up = static_cast<int>(std::lround(r.y + r.height));
  return {static_cast<int>(std::lround(r.x)), out_->height - top_up,
          static_cast<int>(std::lround(r.x + r.width)), out_->height - bottom_up};
}

Painter::Area Painter::Clipped(Area a) const {
  return {std::max(a.left, clip_.left), std::max(a.top, clip_.top), std::min(a.right, clip_.right),
          std::min(a.bottom, clip_.bottom)};
}

void Painter::Fill(Area a, Color32 color) {
  if (a.right <= a.left || a.bottom <= a.top || color.a == 0)
    return;
  const uint32_t word = Word(color);
  const uint32_t alpha = Weight(color.a);
  const auto width = static_cast<size_t>(out_->width);
  for (int y = a.top; y < a.bottom; ++y) {
    uint32_t* row = out_->words.data() + static_cast<size_t>(y) * width;
    if (color.a == 255) {
      std::fill(row + a.left, row + a.right, word);
      continue;
    }
    for (int x = a.left; x < a.right; ++x)
      row[x] = Blend(word, row[x], alpha);
  }
}

void Painter::Draw(const Picture& picture, Area to, uint8_t opacity) {
  const int w = to.right - to.left, h = to.bottom - to.top;
  if (w <= 0 || h <= 0 || picture.width <= 0 || picture.height <= 0 || opacity == 0 ||
      picture.pixels.size() != static_cast<size_t>(picture.width) * picture.height) {
    return;
  }
  const Area a = Clipped(to);
  const auto width = static_cast<size_t>(out_->width);
  for (int y = a.top; y < a.bottom; ++y) {
    // The nearest source pixel to each target pixel's middle.
    const int sy = static_cast<int>((static_cast<int64_t>(y - to.top) * picture.height) / h);
    const Color32* source = picture.pixels.data() + static_cast<size_t>(sy) * picture.width;
    uint32_t* row = out_->words.data() + static_cast<size_t>(y) * width;
    for (int x = a.left; x < a.right; ++x) {
      const Color32 c = source[(static_cast<int64_t>(x - to.left) * picture.width) / w];
      if (const uint32_t alpha = Weight(c.a * opacity / 255))
        row[x] = Blend(Word(c), row[x], alpha);
    }
  }
}

void Painter::Stamp(const RenderedText& text, int left, int top, Color32 color) {
  const Area a = Clipped({left, top, left + text.width, top + text.height});
  const uint32_t word = Word(color);
  const auto width = static_cast<size_t>(out_->width);
  for (int y = a.top; y < a.bottom; ++y) {
    uint32_t* row = out_->words.data() + static_cast<size_t>(y) * width;
    const uint8_t* coverage = text.coverage.data() + static_cast<size_t>(y - top) * text.width;
    for (int x = a.left; x < a.right; ++x) {
      if (const uint8_t c = coverage[x - left])
        row[x] = Blend(word, row[x], Weight(c * color.a / 255));
    }
  }
}

// ---------------------------------------------------------------------------------------------
// Texts

void Painter::WriteLabel(const DrawItem& box) {
  const Area r = ToArea(box.rect);
  if (box.text.empty() || r.bottom - r.top < kLabelSize + kLabelPadding ||
      r.right - r.left < 2 * kLabelPadding) {
    return;
  }
  const RenderedText* label = Rendered(box.text, kLabelSize, 0, TTF_WRAPPED_ALIGN_LEFT);
  if (!label)
    return;
  // Dark writing on light boxes, light on dark ones, kept inside the box.
  const Color32 c = box.color;
  const uint8_t ink = 0.299 * c.r + 0.587 * c.g + 0.114 * c.b > 140 ? 0 : 255;
  clip_ = Clipped(r);
  Stamp(*label, r.left + kLabelPadding, r.top + kLabelPadding, {ink, ink, ink, c.a});
}

void Painter::DrawText(const DrawItem& item) {
  const int size =
      std::clamp(item.best_fit ? FittingSize(item) : item.font_size, 1, kLargestFontSize);
  const int wrap =
      item.wrap && !item.best_fit ? std::max(1, static_cast<int>(std::lround(item.rect.width))) : 0;
  const int align = HorizontalOf(item.alignment);
  const RenderedText* text = Rendered(item.text, size, wrap, align);
  if (!text)
    return;
  const Area r = ToArea(item.rect);
  int left = r.left, top = r.top;
  if (align == TTF_WRAPPED_ALIGN_CENTER)
    left = r.left + (r.right - r.left - text->width) / 2;
  else if (align == TTF_WRAPPED_ALIGN_RIGHT)
    left = r.right - text->width;
  const int vertical = VerticalOf(item.alignment);
  if (vertical == 0)
    top = r.top + (r.bottom - r.top - text->height) / 2;
  else if (vertical > 0)
    top = r.bottom - text->height;
  Stamp(*text, left, top, item.color);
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
  RenderedText rendered;
  rendered.width = surface->w;
  rendered.height = surface->h;
  rendered.last_used = paint_count_;
  rendered.coverage.resize(static_cast<size_t>(surface->w) * static_cast<size_t>(surface->h));
  // Blended text comes as 32-bit pixels whose alpha is the glyphs' coverage.
  SDL_LockSurface(surface);
  for (int y = 0; y < surface->h; ++y) {
    const auto* row = reinterpret_cast<const uint32_t*>(
        static_cast<const uint8_t*>(surface->pixels) + y * surface->pitch);
    for (int x = 0; x < surface->w; ++x) {
      Uint8 r, g, b, a;
      SDL_GetRGBA(row[x], surface->format, &r, &g, &b, &a);
      rendered.coverage[static_cast<size_t>(y) * surface->w + x] = a;
    }
  }
  SDL_UnlockSurface(surface);
  SDL_FreeSurface(surface);
  return &texts_.emplace(std::move(key), std::move(rendered)).first->second;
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
  std::erase_if(texts_, [this](const auto& entry) {
    return paint_count_ - entry.second.last_used >= kTextKeepPaints;
  });
}

}  // namespace engine
