#include "engine/math/remainder.h"

#include <bit>
#include <cmath>
#include <cstdint>

namespace engine {
namespace {

constexpr int kMantissaBits = 52;
constexpr uint64_t kMantissaMask = (uint64_t{1} << kMantissaBits) - 1;
constexpr int kExponentMask = 0x7FF;

}  // namespace

double Remainder(double x, double y) {
  const uint64_t xb = std::bit_cast<uint64_t>(x), yb = std::bit_cast<uint64_t>(y);
  const int xe = static_cast<int>(xb >> kMantissaBits) & kExponentMask;
  const int ye = static_cast<int>(yb >> kMantissaBits) & kExponentMask;
  // Both positive and normal, x at least y and its exponent at most 11 above y's: the quotient is
  // under 4096, so x's whole mantissa shifted to y's exponent fits 64 bits, and the integer
  // remainder, under y's mantissa, is a double exactly. Anything else is std::fmod's.
  const int shift = xe - ye;
  if ((xb >> 63) != 0 || (yb >> 63) != 0 || ye == 0 || xe == kExponentMask || shift < 0 ||
      shift > 11)
    return std::fmod(x, y);
  const uint64_t xm = (xb & kMantissaMask) | (uint64_t{1} << kMantissaBits);
  const uint64_t ym = (yb & kMantissaMask) | (uint64_t{1} << kMantissaBits);
  const uint64_t r = (xm << shift) % ym;
  // r times y's unit in the last place, a power of two made from its bits where it is normal.
  if (ye <= kMantissaBits)
    return std::ldexp(static_cast<double>(r), ye - 1075);
  return static_cast<double>(r) *
         std::bit_cast<double>(static_cast<uint64_t>(ye - kMantissaBits) << kMantissaBits);
}

}  // namespace engine
