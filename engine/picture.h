// A picture made while the game runs (a downloaded icon, say): RGBA pixels, row 0 at the top.
//
// The engine draws no packaged artwork (sprites are boxes of their colour), but a picture that
// the game makes or fetches at run time is drawn as it is: an Image holding one shows it scaled
// to its rectangle.
//
//   auto picture = std::make_shared<engine::Picture>(engine::Picture{w, h, pixels});
//   image->picture = picture;
#pragma once

#include <vector>

#include "engine/math/math.h"

namespace engine {

struct Picture {
  int width = 0;
  int height = 0;
  // width * height pixels, row by row from the top.
  std::vector<Color32> pixels;
};

}  // namespace engine
