// Internal to engine/render: the one drawing code of every target. It paints a draw list into
// a buffer of pixels, which the off-screen surface reads back and the window shows scaled, so
// both show exactly the same picture.
//
// Boxes are filled and blended by their opacity, pictures scaled to their boxes and tinted, both
// cut where their masks are painted. A box without a picture file is shaded by its picture's name
// and writes it under its object's name (engine/render/picture_shade.h). Texts are set in the
// DejaVu font at their pixel size, rasterised once and kept while they are shown (a text not drawn
// for a while is dropped). A text in a box (a user-interface text, a box's name) fits it: set
// smaller, down to two fifths of its size (the names from 16 to 9 pixels), then cut after its last
// whole letter that fits with an ellipsis. Every text has an outline, dark around light letters and
// light around dark ones, so it reads on any colour. Without the font, boxes are still drawn and
// texts are not (logged once).
//
//   Painter painter(kDefaultFontFile);
//   Pixels frame;
//   painter.Paint(CollectDrawList(), frame);
#pragma once

#include <SDL_ttf.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/render/draw_list.h"

namespace engine {

// A picture in memory: 0xAARRGGBB words, row by row from the top.
struct Pixels {
  int width = 0;
  int height = 0;
  std::vector<uint32_t> words;
};

class Painter {
 public:
  explicit Painter(std::filesystem::path font_file);
  ~Painter();
  Painter(const Painter&) = delete;
  Painter& operator=(const Painter&) = delete;

  // Paints the list into `out`, which takes the list's size.
  void Paint(const DrawList& list, Pixels& out);
  // The texts of the last paint that did not fit their rectangles even at their smallest size:
  // shown cut after a letter with an ellipsis, or not at all. Indexes into the list's items.
  const std::vector<size_t>& cutTexts() const { return cut_texts_; }

 private:
  // Pixel rows and columns, from the top-left corner; `right` and `bottom` are past the end.
  struct Area {
    int left = 0, top = 0, right = 0, bottom = 0;
  };
  // A text's coverage, one byte a pixel, as the font sets it, and its outline's: the coverage
  // grown by `outline_radius` on every side.
  struct RenderedText {
    int width = 0, height = 0;
    std::vector<uint8_t> coverage;
    int outline_radius = 1;
    std::vector<uint8_t> outline;
    int64_t last_used = 0;
  };
  // A picture scaled to the size it is drawn at, tinted (not yet faded), as 0xAARRGGBB words,
  // each different row once;
  // kept while it is drawn at that size and tint, and dropped when the picture is drawn at
  // another one in a later paint.
  struct ScaledPicture {
    std::shared_ptr<const Picture> picture;
    int width = 0, height = 0;
    Color32 tint;
    int64_t last_used = 0;
    std::vector<uint32_t> words;
    bool opaque = true;
    // Each row's stretches of one kind of pixel, row by row: clear ones are skipped, opaque
    // ones copied, the others blended.
    struct Run {
      int start = 0, end = 0;
      enum Kind : uint8_t { Clear, Opaque, Partial } kind = Clear;
    };
    std::vector<Run> runs;
    std::vector<size_t> row_runs;  // where each kept row's runs begin in `runs`, and the end
    std::vector<size_t> row_of;    // the kept row each drawn row shows
  };
  // Pictures drawn larger than this are not kept scaled.
  static constexpr int64_t kMostScaledPixels = int64_t{4096} * 4096;
  // How a text is set to fit its room: its size and what it says (empty: nothing fits).
  struct Fitted {
    int size = 0;
    std::string text;
  };
  // What a text was set or fitted with, as the caches below find it: the text and its sizes.
  // A frame looks its texts up through a view, so a text already set costs no allocation.
  using TextNumbers = std::array<double, 6>;
  struct TextKey {
    std::string text;
    TextNumbers numbers{};
  };
  struct TextKeyView {
    std::string_view text;
    TextNumbers numbers{};
  };
  struct TextKeyHash {
    using is_transparent = void;
    size_t operator()(const TextKeyView& key) const;
    size_t operator()(const TextKey& key) const {
      return (*this)(TextKeyView{key.text, key.numbers});
    }
  };
  struct TextKeyEqual {
    using is_transparent = void;
    static TextKeyView View(const TextKey& key) { return {key.text, key.numbers}; }
    static TextKeyView View(const TextKeyView& key) { return key; }
    template <class A, class B>
    bool operator()(const A& a, const B& b) const {
      return View(a).text == View(b).text && View(a).numbers == View(b).numbers;
    }
  };
  template <class Value>
  using TextCache = std::unordered_map<TextKey, Value, TextKeyHash, TextKeyEqual>;
  // A text not drawn in this many paints is dropped from the cache.
  static constexpr int64_t kTextKeepPaints = 120;

  // A box that paints every pixel of its area opaquely, whatever was under it: what lies
  // beneath it there need not be painted.
  struct Cover {
    size_t item = 0;
    Area area;
  };
  Area ToArea(Rect r) const;
  static Area Within(Area a, Area b);
  // The frame's covers, in drawing order.
  void FindCovers(const DrawList& list);
  // Sets `pieces_` to the parts of `bound` (item `index`'s area) that no later cover paints over,
  // in rectangles; empty when the item is hidden whole.
  void ShownPieces(size_t index, Area bound);
  // Whether `item` paints every pixel of the frame opaquely, so the background needs no clearing.
  bool CoversTheFrame(const DrawItem& item);
  Area Clipped(Area a) const;
  // The drawing calls below paint only inside `pieces_`.
  void Fill(Area box, Color32 color);
  void FillPiece(Area a, Color32 color);
  // Draws `picture` scaled over `to` and tinted, from its scaled copy.
  void DrawScaled(const std::shared_ptr<const Picture>& picture, Area to, Color32 tint);
  void DrawScaledPiece(const ScaledPicture& scaled, Area to, Area a, Color32 tint);
  const ScaledPicture* Scaled(const std::shared_ptr<const Picture>& picture, int w, int h,
                              Color32 tint);
  // Draws `picture` (or a white box when null) scaled over `to` (nearest pixels), each pixel
  // multiplied by `tint`, and cut away where `mask`, stretched over `to`, is painted.
  void Draw(const Picture* picture, Area to, Color32 tint, const RenderTexture* mask);
  // A text with its top-left corner at (left, top), over its outline.
  void Stamp(const RenderedText& text, int left, int top, Color32 color);
  static uint8_t Luminance(Color32 c);
  // A box's label in its upper-left corner: its object's name and, below, its picture's name
  // (only the picture's where one line fits), in ink that reads on `shown`, the colour the box
  // is painted.
  void WriteLabel(const DrawItem& box, Color32 shown);
  // Item `index` of the list, a text: set in its rectangle; noted in `cut_texts_` when cut.
  void DrawText(const DrawItem& item, size_t index);
  // A text set at `size` (broken at `wrap_width` pixels, 0 for line ends only), or null when it
  // cannot be.
  const RenderedText* Rendered(const std::string& text, int size, int wrap_width, int align);
  // The text at `size`, or smaller down to `smallest`, that fits `width` x `height` pixels
  // (broken at the width when it `wraps`); at the smallest size, cut after the most letters that
  // fit with an ellipsis. Worked out once for each text and room.
  const Fitted& Fit(const std::string& text, int size, int smallest, int width, int height,
                    bool wraps, int align);
  // The largest size up to the item's that fits the text into its rectangle.
  int FittingSize(const DrawItem& item);
  int MeasureFittingSize(const DrawItem& item);
  TTF_Font* FontOfSize(int size);
  void DropUnusedTexts();

  std::filesystem::path font_file_;
  bool ttf_ready_ = false;
  bool font_missing_ = false;
  std::map<int, TTF_Font*> fonts_;
  TextCache<RenderedText> texts_;   // by text, size, wrapping width and alignment
  TextCache<int> fitted_;           // best-fit sizes by text, size and rectangle
  TextCache<Fitted> fitted_texts_;  // by text, sizes and room
  int64_t paint_count_ = 0;
  // The picture being painted and the area the current item may touch.
  Pixels* out_ = nullptr;
  Area clip_;
  // A picture's and a mask's source column for each drawn column.
  std::vector<int> columns_, mask_columns_;
  std::vector<ScaledPicture> scaled_;
  // The frame's covers, the one the current item is up to, and the item's shown pieces, with
  // the covers over it and the row and column edges they make (kept to save allocations).
  std::vector<Cover> covers_;
  size_t next_cover_ = 0;
  std::vector<Area> pieces_, over_;
  std::vector<int> edges_;
  std::vector<std::pair<int, int>> spans_;
  // The texts cut this paint.
  std::vector<size_t> cut_texts_;
};

}  // namespace engine
