// Internal to engine/render: the one drawing code of every target. It turns a draw list into
// pixels on an SDL renderer, the window's or an off-screen surface's.
//
// Boxes are filled and blended by their opacity; texts are set in the DejaVu font at their
// pixel size, rendered once and kept while they are shown (a text not drawn for a while is
// dropped). Without the font, boxes are still drawn and texts are not (logged once).
//
//   Painter painter(sdl_renderer, kDefaultFontFile);
//   painter.Paint(CollectDrawList());
#pragma once

#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <unordered_map>

#include "engine/render/draw_list.h"

namespace engine {

class Painter {
 public:
  Painter(SDL_Renderer* renderer, std::filesystem::path font_file);
  ~Painter();
  Painter(const Painter&) = delete;
  Painter& operator=(const Painter&) = delete;

  // Clears to the list's background and draws its items, in a space of list.width by
  // list.height pixels.
  void Paint(const DrawList& list);

 private:
  struct RenderedText {
    SDL_Texture* texture = nullptr;
    int width = 0, height = 0;
    int64_t last_used = 0;
  };

  void FillBox(const DrawItem& item, int screen_height);
  void WriteLabel(const DrawItem& box, int screen_height);
  void DrawText(const DrawItem& item, int screen_height);
  // A text rendered in white at `size` (broken at `wrap_width` pixels, 0 for line ends only),
  // or null when it cannot be.
  const RenderedText* Rendered(const std::string& text, int size, int wrap_width, int align);
  // The largest size up to the item's that fits the text into its rectangle.
  int FittingSize(const DrawItem& item);
  int MeasureFittingSize(const DrawItem& item);
  TTF_Font* FontOfSize(int size);
  void SetClip(const DrawItem& item, int screen_height);
  void DropUnusedTexts();

  SDL_Renderer* renderer_;
  std::filesystem::path font_file_;
  bool ttf_ready_ = false;
  bool font_missing_ = false;
  std::map<int, TTF_Font*> fonts_;
  std::unordered_map<std::string, RenderedText> texts_;
  std::unordered_map<std::string, int> fitted_;  // best-fit sizes by text, size and rectangle
  int64_t paint_count_ = 0;
};

}  // namespace engine
