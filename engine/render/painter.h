// Internal to engine/render: the one drawing code of every target. It paints a draw list into
// a buffer of pixels, which the off-screen surface reads back and the window shows scaled, so
// both show exactly the same picture.
//
// Boxes are filled and blended by their opacity; texts are set in the DejaVu font at their
// pixel size, rasterised once and kept while they are shown (a text not drawn for a while is
// dropped). Without the font, boxes are still drawn and texts are not (logged once).
//
//   Painter painter(kDefaultFontFile);
//   Pixels frame;
//   painter.Paint(CollectDrawList(), frame);
#pragma once

#include <SDL_ttf.h>

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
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

 private:
  // Pixel rows and columns, from the top-left corner; `right` and `bottom` are past the end.
  struct Area {
    int left = 0, top = 0, right = 0, bottom = 0;
  };
  // A text's coverage, one byte a pixel, as the font sets it.
  struct RenderedText {
    int width = 0, height = 0;
    std::vector<uint8_t> coverage;
    int64_t last_used = 0;
  };

  Area ToArea(Rect r) const;
  Area Clipped(Area a) const;
  void Fill(Area a, Color32 color);
  // Draws `picture` scaled over `to` (nearest pixels), at `opacity` of its own alpha.
  void Draw(const Picture& picture, Area to, uint8_t opacity);
  void Stamp(const RenderedText& text, int left, int top, Color32 color);
  void WriteLabel(const DrawItem& box);
  void DrawText(const DrawItem& item);
  // A text set at `size` (broken at `wrap_width` pixels, 0 for line ends only), or null when it
  // cannot be.
  const RenderedText* Rendered(const std::string& text, int size, int wrap_width, int align);
  // The largest size up to the item's that fits the text into its rectangle.
  int FittingSize(const DrawItem& item);
  int MeasureFittingSize(const DrawItem& item);
  TTF_Font* FontOfSize(int size);
  void DropUnusedTexts();

  std::filesystem::path font_file_;
  bool ttf_ready_ = false;
  bool font_missing_ = false;
  std::map<int, TTF_Font*> fonts_;
  std::unordered_map<std::string, RenderedText> texts_;
  std::unordered_map<std::string, int> fitted_;  // best-fit sizes by text, size and rectangle
  int64_t paint_count_ = 0;
  // The picture being painted and the area the current item may touch.
  Pixels* out_ = nullptr;
  Area clip_;
};

}  // namespace engine
