// An off-screen picture for the renderer to paint frames into, read back as a texture: how
// screenshots and pixel tests see the game without a display.
//
// The surface takes the size of each frame it paints. Painting needs no window and no video
// driver, only the font file (without it boxes are drawn and texts are not, logged once).
//
//   engine::Surface surface;
//   surface.Paint(engine::CollectDrawList());
//   engine::Color32 middle = surface.Read().GetPixel(960, 540);
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/io/texture.h"
#include "engine/render/draw_list.h"

namespace engine {

// The packaged font texts are set in (Debian's fonts-dejavu-core).
inline constexpr const char* kDefaultFontFile = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

class Surface {
 public:
  explicit Surface(std::filesystem::path font_file = kDefaultFontFile);
  ~Surface();
  Surface(const Surface&) = delete;
  Surface& operator=(const Surface&) = delete;

  void Paint(const DrawList& frame);
  // The texts of the last painted frame that did not fit their rectangles whole, even set
  // smaller: drawn cut after a letter with "…", or not at all. Indexes into its items.
  const std::vector<size_t>& cutTexts() const;
  // The last painted frame's pixels, row 0 at the top; 0 x 0 before the first paint and after a
  // frame that could not be painted.
  Texture2D Read() const;
  // The last painted frame as a PNG file, encoded straight from the painted pixels; empty (an
  // error logged) when there is none.
  std::string EncodeToPNG() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace engine
