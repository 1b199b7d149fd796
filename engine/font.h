// A font the user interface writes with; headless, only its name matters.
//
// Resources hands out the built-in fonts (engine/io/resources.h); texts and input fields hold one.
//
//   std::shared_ptr<engine::Font> font = resources.GetBuiltinFont("Arial.ttf");
//   text.font = font;  // font->name == "Arial.ttf"
#pragma once

#include <string>

namespace engine {

struct Font {
  std::string name;
};

}  // namespace engine
