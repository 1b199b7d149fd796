// PNG files written from rows of RGBA bytes, for pictures kept in other layouts than a texture's
// (the painter's frame): each row is read straight into the encoder, without a copy of the whole
// picture.
//
//   std::string png = engine::EncodePNG(width, height, [&](int y, uint8_t* rgba) { ... });
#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace engine {

// Writes row `y`'s `4 * width` bytes, R, G, B, A for each pixel, into `rgba`. Called once for
// every row, from the top, on the calling thread.
using PngRows = std::function<void(int y, uint8_t* rgba)>;

// The picture as a PNG file (8-bit RGBA), or empty with a logged error ("EncodeToPNG: ...") when
// it has no pixels or cannot be compressed.
std::string EncodePNG(int width, int height, const PngRows& rows);

}  // namespace engine
