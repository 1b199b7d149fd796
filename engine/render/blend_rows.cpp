#include "engine/render/blend_rows.h"

#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(__x86_64__) && defined(__GNUC__)
#include <cpuid.h>
#include <immintrin.h>
#define BOMSEL_WIDE_ROWS 1
#define BOMSEL_AVX2 __attribute__((target("avx2")))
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

#if defined(BOMSEL_WIDE_ROWS)
// The same, eight pixels at a time, on processors with AVX2. The 256-bit unpacking works on each
// 128-bit half alone, which keeps a pixel's channels with its weight.

// Whether the processor has AVX2 and the system keeps its registers. Asked of the processor by
// hand, at the first row blended: the compiler's own check links a start-up routine that asks the
// processor everything at every start, and a virtual machine answers each question slowly.
bool AskWide() {
  unsigned a = 0, b = 0, c = 0, d = 0;
  if (!__get_cpuid(1, &a, &b, &c, &d) || !(c & bit_OSXSAVE) || !(c & bit_AVX))
    return false;
  unsigned low = 0, high = 0;
  __asm__ volatile("xgetbv" : "=a"(low), "=d"(high) : "c"(0));
  constexpr unsigned kVectorState = 0x6;  // the SSE and AVX halves of the registers
  if ((low & kVectorState) != kVectorState)
    return false;
  return __get_cpuid_count(7, 0, &a, &b, &c, &d) && (b & bit_AVX2);
}

bool Wide() {
  static const bool wide = AskWide();
  return wide;
}

BOMSEL_AVX2 inline __m256i BlendHalf8(__m256i source, __m256i under, __m256i w) {
  const __m256i keep = _mm256_sub_epi16(_mm256_set1_epi16(256), w);
  return _mm256_srli_epi16(
      _mm256_add_epi16(_mm256_mullo_epi16(source, w), _mm256_mullo_epi16(under, keep)), 8);
}

BOMSEL_AVX2 inline __m256i Blend8(__m256i source, __m256i under, __m256i w) {
  const __m256i zero = _mm256_setzero_si256();
  const __m256i both = _mm256_or_si256(w, _mm256_slli_epi32(w, 16));
  const __m256i low = _mm256_unpacklo_epi32(both, both);
  const __m256i high = _mm256_unpackhi_epi32(both, both);
  const __m256i l =
      BlendHalf8(_mm256_unpacklo_epi8(source, zero), _mm256_unpacklo_epi8(under, zero), low);
  const __m256i h =
      BlendHalf8(_mm256_unpackhi_epi8(source, zero), _mm256_unpackhi_epi8(under, zero), high);
  return _mm256_or_si256(_mm256_packus_epi16(l, h),
                         _mm256_set1_epi32(static_cast<int>(0xFF000000u)));
}

BOMSEL_AVX2 inline __m256i Load8(const uint32_t* p) {
  return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p));
}

BOMSEL_AVX2 inline void Store8(uint32_t* p, __m256i v) {
  _mm256_storeu_si256(reinterpret_cast<__m256i*>(p), v);
}

// Each returns how many pixels it blended: the row's length rounded down to eight.
BOMSEL_AVX2 int BlendRowOf8(uint32_t* row, int n, uint32_t color, uint32_t alpha) {
  const __m256i zero = _mm256_setzero_si256();
  const __m256i keep = _mm256_set1_epi16(static_cast<short>(256 - alpha));
  const __m256i share =
      _mm256_mullo_epi16(_mm256_unpacklo_epi8(_mm256_set1_epi32(static_cast<int>(color)), zero),
                         _mm256_set1_epi16(static_cast<short>(alpha)));
  const __m256i opaque = _mm256_set1_epi32(static_cast<int>(0xFF000000u));
  int x = 0;
  for (; x + 8 <= n; x += 8) {
    const __m256i under = Load8(row + x);
    const __m256i l = _mm256_srli_epi16(
        _mm256_add_epi16(share, _mm256_mullo_epi16(_mm256_unpacklo_epi8(under, zero), keep)), 8);
    const __m256i h = _mm256_srli_epi16(
        _mm256_add_epi16(share, _mm256_mullo_epi16(_mm256_unpackhi_epi8(under, zero), keep)), 8);
    Store8(row + x, _mm256_or_si256(_mm256_packus_epi16(l, h), opaque));
  }
  return x;
}

BOMSEL_AVX2 int BlendRowFrom8(uint32_t* row, const uint32_t* source, int n, uint32_t fade) {
  const __m256i by = _mm256_set1_epi32(static_cast<int>(fade));
  int x = 0;
  for (; x + 8 <= n; x += 8) {
    const __m256i s = Load8(source + x);
    const __m256i a = _mm256_srli_epi32(_mm256_mullo_epi16(_mm256_srli_epi32(s, 24), by), 8);
    const __m256i w = _mm256_add_epi32(a, _mm256_srli_epi32(a, 7));
    Store8(row + x, Blend8(s, Load8(row + x), w));
  }
  return x;
}

BOMSEL_AVX2 int BlendRowCovered8(uint32_t* row, const uint8_t* coverage, int n, uint32_t color,
                                 uint32_t opacity) {
  const __m256i s = _mm256_set1_epi32(static_cast<int>(color));
  const __m256i by = _mm256_set1_epi32(static_cast<int>(opacity));
  const __m256i by_255th = _mm256_set1_epi32(0x8081);
  int x = 0;
  for (; x + 8 <= n; x += 8) {
    uint64_t eight;
    std::memcpy(&eight, coverage + x, 8);
    if (eight == 0)
      continue;
    const __m256i c = _mm256_cvtepu8_epi32(_mm_cvtsi64_si128(static_cast<long long>(eight)));
    const __m256i a = _mm256_srli_epi32(_mm256_mulhi_epu16(_mm256_mullo_epi16(c, by), by_255th), 7);
    const __m256i w = _mm256_add_epi32(a, _mm256_srli_epi32(a, 7));
    Store8(row + x, Blend8(s, Load8(row + x), w));
  }
  return x;
}
#endif

}  // namespace

void BlendRowOf(uint32_t* row, int n, uint32_t color, uint32_t alpha) {
  int x = 0;
#if defined(BOMSEL_WIDE_ROWS)
  if (Wide())
    x = BlendRowOf8(row, n, color, alpha);
#endif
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
#if defined(BOMSEL_WIDE_ROWS)
  if (Wide())
    x = BlendRowFrom8(row, source, n, fade);
#endif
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
#if defined(BOMSEL_WIDE_ROWS)
  if (Wide())
    x = BlendRowCovered8(row, coverage, n, color, opacity);
#endif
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
