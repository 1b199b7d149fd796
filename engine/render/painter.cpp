/*
 * Turns a draw list into opaque pixels, going through the items in list order so that later ones
 * lie over earlier ones. Paint sets the target, the clip and the visible pieces for each item, and
 * the drawing methods read them from the painter, so they work only while Paint runs. Plain boxes
 * are filled row by row, and pictures come from kept copies already scaled and tinted. Pictures
 * with a mask, or too large to keep, are worked out pixel by pixel instead. The paint count is the
 * clock by which kept copies are reused and dropped.
 */
#include "engine/render/painter.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/log.h"
#include "engine/render/blend_rows.h"
#include "engine/render/picture_shade.h"

namespace engine {
namespace {

// The colour's own opacity is dropped here, so callers must pass it on separately as a blending
// weight: {255, 128, 0, 64} becomes 0xFFFF8000.
uint32_t Word(Color32 c) {
  return 0xFF000000u | (uint32_t{c.r} << 16) | (uint32_t{c.g} << 8) | c.b;
}

// How many rows ahead a box or picture asks for the pixels it will paint.
constexpr int kRowsAhead = 4;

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
  // Fonts belong to the library and must be closed before it shuts down.
  for (auto& [size, font] : fonts_)
    TTF_CloseFont(font);
  if (ttf_ready_)
    TTF_Quit();
}

// ---------------------------------------------------------------------------------------------
// Frames and boxes

void Painter::Paint(const DrawList& list, Pixels& out) {
  // Counted up before any drawing, because kept copies are stamped with this number and compared
  // with it during the paint.
  ++paint_count_;
  cut_texts_.clear();
  out.width = list.width;
  out.height = list.height;
  // Must be set before CoversTheFrame, since ToArea needs the frame's height to turn rows over.
  out_ = &out;
  const size_t size = static_cast<size_t>(list.width) * static_cast<size_t>(list.height);
  // An opaque first item overwrites every pixel, so the old contents may stay until then and the
  // background fill is saved. Otherwise each word must be reset, or the last frame would show
  // through.
  if (!list.items.empty() && CoversTheFrame(list.items.front()))
    out.words.resize(size);
  else
    out.words.assign(size, Word(list.background));
  FindCovers(list);
  for (size_t i = 0; i < list.items.size(); ++i) {
    const DrawItem& item = list.items[i];
    // Reset for each item, so one item's mask does not cut the next. Clipped then works against
    // the whole frame, which keeps a mask reaching off the screen from allowing writes outside the
    // buffer.
    clip_ = {0, 0, out.width, out.height};
    if (item.clipped)
      clip_ = Clipped(ToArea(item.clip));
    if (item.kind == DrawItem::Kind::Box) {
      // A box shows only where no later opaque box paints over it.
      ShownPieces(i, Clipped(ToArea(item.rect)));
      // A box hidden completely skips its label too, not only its fill.
      if (pieces_.empty())
        continue;
    } else {
      pieces_.assign(1, clip_);
    }
    // Kept copies know nothing of masks, so a masked picture has to take the pixel by pixel path.
    if (item.kind == DrawItem::Kind::Box && item.picture && !item.mask) {
      DrawScaled(item.picture, ToArea(item.rect), item.color);
    } else if (item.kind == DrawItem::Kind::Box && item.picture) {
      Draw(item.picture.get(), ToArea(item.rect), item.color, item.mask.get());
    } else if (item.kind == DrawItem::Kind::Box) {
      // No picture file: the box of its colour, shaded by its picture's name.
      const Color32 shown = ShadedBox(item.color, item.picture_name);
      if (item.mask)
        Draw(nullptr, ToArea(item.rect), shown, item.mask.get());
      else
        Fill(Clipped(ToArea(item.rect)), shown);
      WriteLabel(item, shown);
    } else {
      DrawText(item, i);
    }
  }
  out_ = nullptr;
  if (paint_count_ % kTextKeepPaints == 0) {
    DropUnusedTexts();
    // Since this runs only every kTextKeepPaints paints, an unused copy lasts from kTextKeepPaints
    // to just under twice as many paints after its last use, unless Scaled drops it sooner.
    std::erase_if(scaled_, [this](const ScaledPicture& scaled) {
      return paint_count_ - scaled.last_used >= kTextKeepPaints;
    });
  }
}

// Rounds the edges rather than the size, so boxes sharing an edge meet with neither gap nor
// overlap. In a frame 100 high, y 10.4 with height 20.2 has edges 10 and 31, giving rows 69 to 90,
// the last excluded.
Painter::Area Painter::ToArea(Rect r) const {
  // Engine rectangles count from the lower-left corner, rows from the top.
  const int bottom_up = static_cast<int>(std::lround(r.y));
  const int top_up = static_cast<int>(std::lround(r.y + r.height));
  return {static_cast<int>(std::lround(r.x)), out_->height - top_up,
          static_cast<int>(std::lround(r.x + r.width)), out_->height - bottom_up};
}

// Answers true only when the item surely replaces every pixel, as Paint then leaves out the
// background. For a picture this already builds the scaled copy, which DrawScaled finds again in
// the same paint.
bool Painter::CoversTheFrame(const DrawItem& item) {
  if (item.kind != DrawItem::Kind::Box || item.clipped || item.mask || item.color.a != 255)
    return false;
  const Area a = ToArea(item.rect);
  if (a.left > 0 || a.top > 0 || a.right < out_->width || a.bottom < out_->height)
    return false;
  if (!item.picture)
    return true;
  const ScaledPicture* scaled =
      Scaled(item.picture, a.right - a.left, a.bottom - a.top, item.color);
  return scaled && scaled->opaque;
}

// Areas that do not meet give a right edge at or before the left, or a bottom at or above the top.
// Callers must test for that before using the result.
Painter::Area Painter::Within(Area a, Area b) {
  return {std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
          std::min(a.bottom, b.bottom)};
}

Painter::Area Painter::Clipped(Area a) const {
  return Within(a, clip_);
}

// The pieces must not overlap when the colour is see-through: a pixel in two of them would be
// blended twice.
void Painter::Fill(Area box, Color32 color) {
  if (color.a == 0)
    return;
  for (const Area& piece : pieces_)
    FillPiece(Within(box, piece), color);
}

// Writes without checking bounds, so the area must already lie within the frame.
void Painter::FillPiece(Area a, Color32 color) {
  if (a.right <= a.left || a.bottom <= a.top)
    return;
  const uint32_t word = Word(color);
  const uint32_t alpha = Weight(color.a);
  const auto width = static_cast<size_t>(out_->width);
  for (int y = a.top; y < a.bottom; ++y) {
    uint32_t* row = out_->words.data() + static_cast<size_t>(y) * width;
    // The last rows ask for nothing, as the row ahead would lie beyond the area.
    if (y + kRowsAhead < a.bottom)
      PrefetchRow(row + kRowsAhead * width + a.left, a.right - a.left);
    if (color.a == 255)
      std::fill(row + a.left, row + a.right, word);
    else
      BlendRowOf(row + a.left, a.right - a.left, word, alpha);
  }
}

namespace {

// For each drawn column from `first` to `end` of an area starting at `left` and `w` wide, the
// nearest of `size` source columns.
void NearestColumns(int first, int end, int left, int w, int size, std::vector<int>& columns) {
  // Without the lower limit of 0, a reversed range would turn into an enormous size.
  columns.resize(static_cast<size_t>(std::max(0, end - first)));
  // Counted from the area's own left edge, so clipping does not shift the picture: 2 source
  // columns over a width of 4 give 0, 0, 1, 1, and starting at the third gives 1, 1. The product
  // is 64-bit so large sizes do not overflow.
  for (int x = first; x < end; ++x)
    columns[x - first] = static_cast<int>((static_cast<int64_t>(x - left) * size) / w);
}

// Source rows are read without bounds checks, so a picture whose pixel count does not match its
// size must be refused first.
bool Whole(const Picture& p) {
  return p.width > 0 && p.height > 0 &&
         p.pixels.size() == static_cast<size_t>(p.width) * static_cast<size_t>(p.height);
}

}  // namespace

// Finds or builds a copy of the picture at this size and tint. The tint's opacity is not compared,
// because it is applied while drawing, so a fading picture keeps using one copy. Use the returned
// pointer before the next call, which may add or erase copies.
const Painter::ScaledPicture* Painter::Scaled(const std::shared_ptr<const Picture>& picture, int w,
                                              int h, Color32 tint) {
  for (ScaledPicture& scaled : scaled_) {
    if (scaled.picture == picture && scaled.width == w && scaled.height == h &&
        scaled.tint.r == tint.r && scaled.tint.g == tint.g && scaled.tint.b == tint.b) {
      scaled.last_used = paint_count_;
      return &scaled;
    }
  }
  if (!Whole(*picture) || static_cast<int64_t>(w) * h > kMostScaledPixels)
    return nullptr;
  // A picture drawn at a size or tint it had not before (one that grows or changes colour as a
  // tween plays) keeps only the copies this paint uses, so a growing picture costs one copy.
  std::erase_if(scaled_, [&](const ScaledPicture& old) {
    return old.picture == picture && old.last_used < paint_count_;
  });
  // The copy shares ownership of the picture, so a new picture cannot turn up at the same address
  // and be mistaken for it. It counts as opaque until a pixel proves otherwise.
  ScaledPicture scaled{picture, w, h, tint, paint_count_, {}, true};
  const uint32_t tr = Weight(tint.r), tg = Weight(tint.g), tb = Weight(tint.b);
  NearestColumns(0, w, 0, w, picture->width, columns_);
  scaled.row_of.resize(static_cast<size_t>(h));
  scaled.words.reserve(static_cast<size_t>(std::min(h, picture->height)) * static_cast<size_t>(w));
  // No source row is -1, so the first row is always built and the look back at y - 1 never goes
  // before the start.
  int last_source_row = -1;
  for (int y = 0; y < h; ++y) {
    // A picture 2 rows high drawn 5 high reads source rows 0, 0, 0, 1, 1, so two rows are stored
    // and row_of holds 0, 0, 0, 1, 1.
    const int sy = static_cast<int>((static_cast<int64_t>(y) * picture->height) / h);
    if (sy == last_source_row) {
      // A picture drawn taller than it is: rows from the same source row are kept once.
      scaled.row_of[y] = scaled.row_of[y - 1];
      continue;
    }
    last_source_row = sy;
    const size_t kept = scaled.row_runs.size();
    scaled.row_of[y] = kept;
    const Color32* source = picture->pixels.data() + static_cast<size_t>(sy) * picture->width;
    scaled.words.resize((kept + 1) * static_cast<size_t>(w));
    uint32_t* row = scaled.words.data() + kept * w;
    for (int x = 0; x < w; ++x) {
      const Color32 c = source[columns_[x]];
      // The tint is worked in but the picture's own opacity stays in the top byte, for
      // BlendRowFrom to use. A channel of 200 under a tint of 128 has weight 129 and becomes 100;
      // a tint of 255 has weight 256 and changes nothing.
      row[x] = (uint32_t{c.a} << 24) | (((c.r * tr) >> 8) << 16) | (((c.g * tg) >> 8) << 8) |
               ((c.b * tb) >> 8);
      scaled.opaque = scaled.opaque && c.a == 255;
    }
    scaled.row_runs.push_back(scaled.runs.size());
    // Splits the row into stretches of one kind, so drawing can skip or copy them whole. Opacities
    // 0, 0, 255, 255, 128 give clear 0 to 2, opaque 2 to 4 and partial 4 to 5, ends excluded.
    for (int x = 0; x < w;) {
      const auto kind_of = [](uint32_t word) {
        const uint32_t a = word >> 24;
        return a == 0     ? ScaledPicture::Run::Clear
               : a == 255 ? ScaledPicture::Run::Opaque
                          : ScaledPicture::Run::Partial;
      };
      const auto kind = kind_of(row[x]);
      int end = x + 1;
      while (end < w && kind_of(row[end]) == kind)
        ++end;
      scaled.runs.push_back({x, end, kind});
      x = end;
    }
  }
  // One entry past the last row, so that each row's runs end where the next entry begins.
  scaled.row_runs.push_back(scaled.runs.size());
  scaled_.push_back(std::move(scaled));
  return &scaled_.back();
}

void Painter::DrawScaled(const std::shared_ptr<const Picture>& picture, Area to, Color32 tint) {
  const int w = to.right - to.left, h = to.bottom - to.top;
  const Area a = Clipped(to);
  if (w <= 0 || h <= 0 || tint.a == 0 || a.right <= a.left || a.bottom <= a.top)
    return;
  const ScaledPicture* scaled = Scaled(picture, w, h, tint);
  if (!scaled) {
    Draw(picture.get(), to, tint, nullptr);  // too large to keep: drawn pixel by pixel
    return;
  }
  for (const Area& piece : pieces_)
    DrawScaledPiece(*scaled, to, Within(a, piece), tint);
}

void Painter::DrawScaledPiece(const ScaledPicture& scaled, Area to, Area a, Color32 tint) {
  if (a.right <= a.left || a.bottom <= a.top)
    return;
  const int w = to.right - to.left;
  const uint32_t ta = Weight(tint.a);
  const auto width = static_cast<size_t>(out_->width);
  // The picture's columns shown: from `first` to `last` (past the end).
  const int first = a.left - to.left, last = a.right - to.left;
  for (int y = a.top; y < a.bottom; ++y) {
    const size_t sy = scaled.row_of[static_cast<size_t>(y - to.top)];
    const uint32_t* source = scaled.words.data() + sy * w;
    // Shifted to the picture's left edge, so one column index serves the frame row, the source row
    // and the runs.
    uint32_t* row = out_->words.data() + static_cast<size_t>(y) * width + to.left;
    if (y + kRowsAhead < a.bottom)
      PrefetchRow(row + kRowsAhead * width + first, last - first);
    for (size_t i = scaled.row_runs[sy]; i < scaled.row_runs[sy + 1]; ++i) {
      const ScaledPicture::Run& run = scaled.runs[i];
      const int start = std::max(run.start, first), end = std::min(run.end, last);
      if (run.kind == ScaledPicture::Run::Clear || start >= end)
        continue;
      // Copying is right only when both the run and the tint are opaque; a faded tint sends opaque
      // runs through blending as well.
      if (run.kind == ScaledPicture::Run::Opaque && tint.a == 255) {
        // Opaque words carry 0xFF in their top byte already.
        std::memcpy(row + start, source + start, static_cast<size_t>(end - start) * 4);
        continue;
      }
      // A clear pixel blends to what is under it exactly.
      BlendRowFrom(row + start, source + start, end - start, ta);
    }
  }
}

// Works out each pixel from the source, without a kept copy. A null picture stands for plain
// white, which the tint turns into a box of its colour.
void Painter::Draw(const Picture* picture, Area to, Color32 tint, const RenderTexture* mask) {
  const int w = to.right - to.left, h = to.bottom - to.top;
  if (w <= 0 || h <= 0 || tint.a == 0 || (picture && !Whole(*picture)))
    return;
  // A mask without pixels cuts nothing away, and reading from it would go out of bounds.
  if (mask && (mask->width() <= 0 || mask->height() <= 0))
    mask = nullptr;
  const bool white = tint.r == 255 && tint.g == 255 && tint.b == 255;
  const uint32_t tr = Weight(tint.r), tg = Weight(tint.g), tb = Weight(tint.b);
  const uint32_t ta = Weight(tint.a);
  const Area a = Clipped(to);
  if (a.right <= a.left || a.bottom <= a.top)
    return;
  const auto width = static_cast<size_t>(out_->width);
  // Source columns worked out once for all rows.
  if (picture)
    NearestColumns(a.left, a.right, to.left, w, picture->width, columns_);
  if (mask)
    NearestColumns(a.left, a.right, to.left, w, mask->width(), mask_columns_);
  for (const Area& piece : pieces_) {
    const Area p = Within(a, piece);
    for (int y = p.top; y < p.bottom; ++y) {
      // The nearest source pixel to each target pixel's middle.
      const Color32* source = nullptr;
      if (picture) {
        const int sy = static_cast<int>((static_cast<int64_t>(y - to.top) * picture->height) / h);
        source = picture->pixels.data() + static_cast<size_t>(sy) * picture->width;
      }
      const Color32* holes = nullptr;
      if (mask) {
        // The target's rows count from the bottom.
        const int my = mask->height() - 1 -
                       static_cast<int>((static_cast<int64_t>(y - to.top) * mask->height()) / h);
        holes = mask->pixels().data() + static_cast<size_t>(my) * mask->width();
      }
      uint32_t* row = out_->words.data() + static_cast<size_t>(y) * width;
      for (int x = p.left; x < p.right; ++x) {
        // Indexed from the whole clipped area's left edge, not the piece's, because the columns
        // were worked out once for all pieces.
        Color32 c = source ? source[columns_[x - a.left]] : Color32{255, 255, 255, 255};
        uint32_t alpha = (c.a * ta) >> 8;
        // The more opaque the mask, the less is left: opacity 200 under a mask value of 128
        // becomes 200 * 127 / 255, or 99, and a value of 255 removes the pixel.
        if (holes)
          alpha = (alpha * (255 - holes[mask_columns_[x - a.left]].a)) / 255;
        if (alpha == 0)
          continue;
        if (!white) {
          c.r = static_cast<uint8_t>((c.r * tr) >> 8);
          c.g = static_cast<uint8_t>((c.g * tg) >> 8);
          c.b = static_cast<uint8_t>((c.b * tb) >> 8);
        }
        row[x] = alpha >= 255 ? Word(c) : BlendPixel(Word(c), row[x], Weight(alpha));
      }
    }
  }
}

void Painter::Stamp(const RenderedText& text, int left, int top, Color32 color) {
  // The outline first, in the colour that stands out from the text's, then the text over it, a
  // row of both at a time.
  const int r = text.outline_radius, w = text.width, h = text.height;
  const int ow = w + 2 * r, oh = h + 2 * r;
  // Both coverage maps are read by computed offsets, so their sizes must match exactly; the
  // outline's is wider and taller by the radius on each side.
  if (text.coverage.size() != static_cast<size_t>(w) * static_cast<size_t>(h) ||
      text.outline.size() != static_cast<size_t>(ow) * static_cast<size_t>(oh))
    return;
  const uint8_t back = Luminance(color) > 140 ? 24 : 240;
  // Word drops the opacity, so it is handed to BlendRowCovered separately for both colours.
  const uint32_t ink = Word(color), edge = Word({back, back, back, color.a});
  const Area outline_area = Clipped({left - r, top - r, left - r + ow, top - r + oh});
  const Area text_area = Clipped({left, top, left + w, top + h});
  const auto width = static_cast<size_t>(out_->width);
  for (const Area& piece : pieces_) {
    const Area o = Within(outline_area, piece), t = Within(text_area, piece);
    if (o.right <= o.left)
      continue;
    // The outline's rows include all of the text's, so one loop serves both. Each row gets its
    // outline before its ink, and no later row touches it again.
    for (int y = o.top; y < o.bottom; ++y) {
      uint32_t* row = out_->words.data() + static_cast<size_t>(y) * width;
      const uint8_t* outline = text.outline.data() + static_cast<size_t>(y - (top - r)) * ow;
      // With the text at column 10 and a radius of 2, the outline starts at column 8, so frame
      // column 10 reads outline column 2 but text column 0.
      BlendRowCovered(row + o.left, outline + (o.left - (left - r)), o.right - o.left, edge,
                      color.a);
      if (y >= t.top && y < t.bottom && t.right > t.left) {
        const uint8_t* line = text.coverage.data() + static_cast<size_t>(y - top) * w;
        BlendRowCovered(row + t.left, line + (t.left - left), t.right - t.left, ink, color.a);
      }
    }
  }
}

}  // namespace engine
