// Internal to engine/render: the painter's inner loops, blending a row of pixels at a time.
// Pixels are 0xAARRGGBB words; every painted pixel is opaque (0xFF in its top byte), and what is
// blended over it keeps it so. A row blends exactly as BlendPixel does each of its pixels, only
// several at a time where the processor can (four with SSE2, eight with AVX2).
//
//   BlendRowOf(row + left, right - left, Word(color), Weight(color.a));
#pragma once

#include <cstdint>

namespace engine {

// `color` over `under` at `alpha` (0 to 256): each channel (color * alpha + under * (256 -
// alpha)) / 256, rounded down; the result is opaque.
inline uint32_t BlendPixel(uint32_t color, uint32_t under, uint32_t alpha) {
  // Red with blue and green on their own, so two channels blend in one multiplication.
  const uint32_t keep = 256 - alpha;
  const uint32_t rb = ((color & 0xFF00FF) * alpha + (under & 0xFF00FF) * keep) >> 8;
  const uint32_t g = ((color & 0x00FF00) * alpha + (under & 0x00FF00) * keep) >> 8;
  return 0xFF000000u | (rb & 0xFF00FF) | (g & 0x00FF00);
}

// An 8-bit opacity as a blending weight from 0 to 256.
inline uint32_t Weight(uint32_t alpha) {
  return alpha + (alpha >> 7);
}

// Each of the `n` pixels of `row` with `color` over it at `alpha` (0 to 256).
void BlendRowOf(uint32_t* row, int n, uint32_t color, uint32_t alpha);

// Each of the `n` pixels of `row` with `source`'s over it, each at its own opacity scaled by
// `fade` (0 to 256): weight Weight((source alpha * fade) / 256).
void BlendRowFrom(uint32_t* row, const uint32_t* source, int n, uint32_t fade);

// Each of the `n` pixels of `row` with `color` over it as far as `coverage` (a byte a pixel)
// covers it, at `opacity` (0 to 255): weight Weight(coverage * opacity / 255).
void BlendRowCovered(uint32_t* row, const uint8_t* coverage, int n, uint32_t color,
                     uint32_t opacity);

// Asks for the `n` pixels from `row` to be brought into the cache, to be written soon: the row
// of a box or picture a few rows ahead, which lies a frame's width away, where the processor
// does not look on its own. A wide row is asked for at its two ends only: the processor follows
// a long run of pixels by itself.
inline void PrefetchRow(const uint32_t* row, int n) {
  if (n <= 0)
    return;
  if (n <= 256) {
    for (int x = 0; x < n; x += 16)
      __builtin_prefetch(row + x, 1);
  } else {
    __builtin_prefetch(row, 1);
  }
  __builtin_prefetch(row + n - 1, 1);
}

}  // namespace engine
