// How a box shows the picture it stands for when the picture has no file: its colour is blended
// with a shade worked out from the picture's name, and its label names the picture under the
// object's name. A change of picture ("star_off" to "star_on", a lock opening, a photo taken)
// then changes the box's pixels and its writing, so it can be seen and screenshotted.
//
// The shade is a stable hash of the name (the same in every run and on every machine) picked
// from well-spaced hues and brightnesses, so names that differ give shades that differ.
//
//   engine::Color32 shown = engine::ShadedBox(item.color, item.picture_name);
#pragma once

#include <string_view>

#include "engine/math/math.h"

namespace engine {

// The shade a picture's name gives its box: opaque, the same for the same name.
Color32 PictureShade(std::string_view picture_name);
// `color` blended with the shade of `picture_name` (three fifths the colour, two the shade), its
// opacity kept; `color` as it is when the name is empty.
Color32 ShadedBox(Color32 color, std::string_view picture_name);

}  // namespace engine
