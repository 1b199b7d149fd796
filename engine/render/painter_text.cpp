// The painter's texts: setting them in the font, fitting them into their rectangles (smaller,
// then cut at a letter with an ellipsis), and the outlines that keep them readable on any colour.
#include <algorithm>
#include <cmath>
#include <sstream>

#include "engine/log.h"
#include "engine/render/painter.h"

namespace engine {
namespace {

// Object names are written this high, in pixels, or smaller down to kSmallestLabelSize where
// the box is narrow, inside a margin of kLabelPadding.
constexpr int kLabelSize = 16;
constexpr int kSmallestLabelSize = 9;
constexpr int kLabelPadding = 4;
constexpr int kLargestFontSize = 512;
// A text is set down to this share of its size, never below kSmallestTextSize, before it is cut.
constexpr int kSmallestShareInFifths = 2;
constexpr int kSmallestTextSize = 8;
// Fitted texts remembered before the memory starts again.
constexpr size_t kMostFittedTexts = 1000;
constexpr const char* kEllipsis = "\u2026";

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

// Where each letter (UTF-8 code point) of `text` begins.
std::vector<size_t> LetterStarts(const std::string& text) {
  std::vector<size_t> starts;
  for (size_t i = 0; i < text.size(); ++i) {
    if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80)
      starts.push_back(i);
  }
  return starts;
}

// The first `letters` letters of `text`, without the spaces they end in, and an ellipsis.
std::string Shortened(const std::string& text, const std::vector<size_t>& starts, size_t letters) {
  std::string kept = text.substr(0, letters < starts.size() ? starts[letters] : text.size());
  while (!kept.empty() && (kept.back() == ' ' || kept.back() == '\n'))
    kept.pop_back();
  return kept + kEllipsis;
}

// Each pixel the most coverage within `r` pixels of it: the text grown by `r` on every side.
std::vector<uint8_t> Grown(const std::vector<uint8_t>& coverage, int w, int h, int r) {
  const int gw = w + 2 * r, gh = h + 2 * r;
  std::vector<uint8_t> across(static_cast<size_t>(gw) * h, 0);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < gw; ++x) {
      uint8_t most = 0;
      for (int sx = std::max(0, x - 2 * r); sx <= std::min(w - 1, x); ++sx)
        most = std::max(most, coverage[static_cast<size_t>(y) * w + sx]);
      across[static_cast<size_t>(y) * gw + x] = most;
    }
  }
  std::vector<uint8_t> grown(static_cast<size_t>(gw) * gh, 0);
  for (int y = 0; y < gh; ++y) {
    for (int x = 0; x < gw; ++x) {
      uint8_t most = 0;
      for (int sy = std::max(0, y - 2 * r); sy <= std::min(h - 1, y); ++sy)
        most = std::max(most, across[static_cast<size_t>(sy) * gw + x]);
      grown[static_cast<size_t>(y) * gw + x] = most;
    }
  }
  return grown;
}

}  // namespace

size_t Painter::TextKeyHash::operator()(const TextKeyView& key) const {
  size_t hash = std::hash<std::string_view>()(key.text);
  for (const double number : key.numbers)
    hash = hash * 1000003u ^ std::hash<double>()(number);
  return hash;
}

uint8_t Painter::Luminance(Color32 c) {
  return static_cast<uint8_t>((299 * c.r + 587 * c.g + 114 * c.b) / 1000);
}

void Painter::WriteLabel(const DrawItem& box, Color32 shown) {
  const Area r = ToArea(box.rect);
  const int room_w = r.right - r.left - 2 * kLabelPadding;
  int room_h = r.bottom - r.top - 2 * kLabelPadding;
  if (room_w < 1 || room_h < kSmallestLabelSize)
    return;
  // The object's name, and the picture's on a line of its own under it when the two differ, each
  // fitted to the width alone, so that a long object name does not push the picture's out. A box
  // with room for one line only shows the picture's name: it is what changes when the picture
  // does.
  const bool picture = !box.picture_name.empty() && box.picture_name != box.text;
  const RenderedText* smallest = Rendered("Ag", kSmallestLabelSize, 0, TTF_WRAPPED_ALIGN_LEFT);
  const int line = smallest ? smallest->height : kSmallestLabelSize;
  const bool both = picture && !box.text.empty() && room_h >= 2 * line;
  // Dark writing on light boxes, light on dark ones, kept inside the box.
  const uint8_t ink = Luminance(shown) > 140 ? 0 : 255;
  clip_ = Clipped(r);
  int top = r.top + kLabelPadding;
  for (const std::string* text : {&box.text, &box.picture_name}) {
    const bool is_picture = text == &box.picture_name;
    if (text->empty() || (is_picture ? !picture : picture && !both))
      continue;
    // The first of two lines leaves the second its smallest height.
    const int room = both && !is_picture ? room_h - line : room_h;
    const RenderedText* label = Rendered(*text, kLabelSize, 0, TTF_WRAPPED_ALIGN_LEFT);
    if (label && (label->width > room_w || label->height > room)) {
      const Fitted& fitted =
          Fit(*text, kLabelSize, kSmallestLabelSize, room_w, room, false, TTF_WRAPPED_ALIGN_LEFT);
      label = fitted.text.empty() ? nullptr
                                  : Rendered(fitted.text, fitted.size, 0, TTF_WRAPPED_ALIGN_LEFT);
    }
    if (!label)
      return;
    Stamp(*label, r.left + kLabelPadding, top, {ink, ink, ink, shown.a});
    top += label->height;
    room_h -= label->height;
  }
}

void Painter::DrawText(const DrawItem& item, size_t index) {
  const int size =
      std::clamp(item.best_fit ? FittingSize(item) : item.font_size, 1, kLargestFontSize);
  const bool wraps = item.wrap && !item.best_fit;
  const int wrap = wraps ? std::max(1, static_cast<int>(std::lround(item.rect.width))) : 0;
  const int align = HorizontalOf(item.alignment);
  const Area r = ToArea(item.rect);
  const RenderedText* text = Rendered(item.text, size, wrap, align);
  if (text && item.wrap && (text->width > r.right - r.left || text->height > r.bottom - r.top)) {
    // A text in a box fits it: smaller type, then an ellipsis. World texts stand free.
    const int smallest =
        item.best_fit
            ? size
            : std::min(size, std::max(kSmallestTextSize, size * kSmallestShareInFifths / 5));
    const Fitted& fitted =
        Fit(item.text, size, smallest, r.right - r.left, r.bottom - r.top, wraps, align);
    if (fitted.text != item.text)
      cut_texts_.push_back(index);
    text = fitted.text.empty() ? nullptr : Rendered(fitted.text, fitted.size, wrap, align);
  }
  if (!text)
    return;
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

const Painter::Fitted& Painter::Fit(const std::string& text, int size, int smallest, int width,
                                    int height, bool wraps, int align) {
  const TextNumbers numbers{static_cast<double>(size),  static_cast<double>(smallest),
                            static_cast<double>(width), static_cast<double>(height),
                            static_cast<double>(wraps), static_cast<double>(align)};
  if (auto it = fitted_texts_.find(TextKeyView{text, numbers}); it != fitted_texts_.end())
    return it->second;
  if (fitted_texts_.size() > kMostFittedTexts)
    fitted_texts_.clear();
  const auto fits = [&](const std::string& candidate, int at) {
    const RenderedText* set = Rendered(candidate, at, wraps ? std::max(1, width) : 0, align);
    // Without the font nothing is drawn, so anything fits.
    return !set || (set->width <= width && set->height <= height);
  };
  Fitted fitted{size, text};
  if (!fits(text, size)) {
    // Smaller, a tenth at a time, down to the smallest size.
    while (fitted.size > smallest && !fits(text, fitted.size))
      fitted.size = std::max(smallest, std::min(fitted.size - 1, fitted.size * 9 / 10));
    if (!fits(text, fitted.size)) {
      // The most letters that fit with an ellipsis after them; none at all when even that
      // does not fit.
      const std::vector<size_t> starts = LetterStarts(text);
      size_t low = 0, high = starts.size();
      while (low < high) {
        const size_t mid = (low + high + 1) / 2;
        if (fits(Shortened(text, starts, mid), fitted.size))
          low = mid;
        else
          high = mid - 1;
      }
      fitted.text = Shortened(text, starts, low);
      if (!fits(fitted.text, fitted.size))
        fitted.text.clear();
    }
  }
  return fitted_texts_.emplace(TextKey{text, numbers}, std::move(fitted)).first->second;
}

int Painter::FittingSize(const DrawItem& item) {
  const TextNumbers numbers{static_cast<double>(item.font_size), item.rect.width, item.rect.height};
  if (auto it = fitted_.find(TextKeyView{item.text, numbers}); it != fitted_.end())
    return it->second;
  if (fitted_.size() > kMostFittedTexts)
    fitted_.clear();
  const int size = MeasureFittingSize(item);
  fitted_.emplace(TextKey{item.text, numbers}, size);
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
  const TextNumbers numbers{static_cast<double>(size), static_cast<double>(wrap_width),
                            static_cast<double>(align)};
  if (auto it = texts_.find(TextKeyView{text, numbers}); it != texts_.end()) {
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
  rendered.outline_radius = std::clamp(size / 12, 1, 3);
  rendered.outline =
      Grown(rendered.coverage, rendered.width, rendered.height, rendered.outline_radius);
  return &texts_.emplace(TextKey{text, numbers}, std::move(rendered)).first->second;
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
