#include "engine/render/blend_rows.h"

#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace engine {
namespace {

uint32_t CoveredWeight(uint32_t coverage, uint32_t opacity) {
  return Weight(coverage * opacity / 255);
}

#if defined(__SSE2__)
// Four pixels at a time, each channel widened to 16 bits: a channel times a weight of at most
// 256, plus the other side's times what is left of 256, stays under 65536, so the sums are exact.

// Weights one a pixel (32-bit lanes, 0 to 256) spread over the 16-bit channels of the low and
// high two pixels.
inline void SpreadWeights(__m128i w, __m128i& low, __m128i& high) {
  const __m128i both = _mm_or_si128(w, _mm_slli_epi32(w, 16));
  low = _mm_unpacklo_epi32(both, both);
  high = _mm_unpackhi_epi32(both, both);
}

inline __m128i BlendHalf(__m128i source, __m128i under, __m128i w) {
  const __m128i keep = _mm_sub_epi16(_mm_set1_epi16(256), w);
  return _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(source, w), _mm_mullo_epi16(under, keep)), 8);
}

// Four pixels of `source` over four of `under`, at the weights in `w` (one a pixel).
inline __m128i Blend4(__m128i source, __m128i under, __m128i w) {
  const __m128i zero = _mm_setzero_si128();
  __m128i low, high;
  SpreadWeights(w, low, high);
  const __m128i l = BlendHalf(_mm_unpacklo_epi8(source, zero), _mm_unpacklo_epi8(under, zero), low);
  const __m128i h =
      BlendHalf(_mm_unpackhi_epi8(source, zero), _mm_unpackhi_epi8(under, zero), high);
  return _mm_or_si128(_mm_packus_epi16(l, h), _mm_set1_epi32(static_cast<int>(0xFF000000u)));
}

inline __m128i Load(const uint32_t* p) {
  return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
}

inline void Store(uint32_t* p, __m128i v) {
  _mm_storeu_si128(reinterpret_cast<__m128i*>(p), v);
}
#endif

}  // namespace

void BlendRowOf(uint32_t* row, int n, uint32_t color, uint32_t alpha) {
  int x = 0;
#if defined(__SSE2__)
  const __m128i zero = _mm_setzero_si128();
  const __m128i weight = _mm_set1_epi16(static_cast<short>(alpha));
  const __m128i keep = _mm_set1_epi16(static_cast<short>(256 - alpha));
  // The colour's share is the same for every pixel.
  const __m128i share =
      _mm_mullo_epi16(_mm_unpacklo_epi8(_mm_set1_epi32(static_cast<int>(color)), zero), weight);
  const __m128i opaque = _mm_set1_epi32(static_cast<int>(0xFF000000u));
  for (; x + 4 <= n; x += 4) {
    const __m128i under = Load(row + x);
    const __m128i l = _mm_srli_epi16(
        _mm_add_epi16(share, _mm_mullo_epi16(_mm_unpacklo_epi8(under, zero), keep)), 8);
    const __m128i h = _mm_srli_epi16(
        _mm_add_epi16(share, _mm_mullo_epi16(_mm_unpackhi_epi8(under, zero), keep)), 8);
    Store(row + x, _mm_or_si128(_mm_packus_epi16(l, h), opaque));
  }
#endif
  for (; x < n; ++x)
    row[x] = BlendPixel(color, row[x], alpha);
}

void BlendRowFrom(uint32_t* row, const uint32_t* source, int n, uint32_t fade) {
  int x = 0;
#if defined(__SSE2__)
  const __m128i by = _mm_set1_epi32(static_cast<int>(fade));
  for (; x + 4 <= n; x += 4) {
    const __m128i s = Load(source + x);
    // The opacity times the fade fits the low 16 bits of each lane.
    const __m128i a = _mm_srli_epi32(_mm_mullo_epi16(_mm_srli_epi32(s, 24), by), 8);
    const __m128i w = _mm_add_epi32(a, _mm_srli_epi32(a, 7));
    Store(row + x, Blend4(s, Load(row + x), w));
  }
#endif
  for (; x < n; ++x)
    row[x] = BlendPixel(source[x], row[x], Weight(((source[x] >> 24) * fade) >> 8));
}

void BlendRowCovered(uint32_t* row, const uint8_t* coverage, int n, uint32_t color,
                     uint32_t opacity) {
  int x = 0;
#if defined(__SSE2__)
  const __m128i zero = _mm_setzero_si128();
  const __m128i s = _mm_set1_epi32(static_cast<int>(color));
  const __m128i by = _mm_set1_epi32(static_cast<int>(opacity));
  // x / 255 rounded down is (x * 0x8081) >> 23 for every x below 65536.
  const __m128i by_255th = _mm_set1_epi32(0x8081);
  for (; x + 4 <= n; x += 4) {
    uint32_t four;
    std::memcpy(&four, coverage + x, 4);
    if (four == 0)
      continue;  // nothing covered: the pixels stay
    const __m128i c = _mm_unpacklo_epi16(
        _mm_unpacklo_epi8(_mm_cvtsi32_si128(static_cast<int>(four)), zero), zero);
    const __m128i a = _mm_srli_epi32(_mm_mulhi_epu16(_mm_mullo_epi16(c, by), by_255th), 7);
    const __m128i w = _mm_add_epi32(a, _mm_srli_epi32(a, 7));
    Store(row + x, Blend4(s, Load(row + x), w));
  }
#endif
  for (; x < n; ++x) {
    if (coverage[x])
      row[x] = BlendPixel(color, row[x], CoveredWeight(coverage[x], opacity));
  }
}

}  // namespace engine
