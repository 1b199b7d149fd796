/*
 * Turns weights into running shares and looks up a random value among them. RandomW rejects an
 * unusable sum before CalcLookups divides by it, then draws through PrecalculatedRandomW. Callers
 * that draw often can keep the shares and skip the summing.
 */
#include "framework/ui/weighted_random.h"

#include <numeric>

#include "engine/math/random.h"

namespace Kelvo {

// Weights 1, 1, 2 have the sum 4 and give 0.25, 0.5, 1.
std::vector<float> WeightedRandom::CalcLookups(std::span<const float> weights) {
  const float sum = std::accumulate(weights.begin(), weights.end(), 0.0f);
  std::vector<float> lookups;
  lookups.reserve(weights.size());
  float running = 0;
  for (float weight : weights) {
    running += weight / sum;
    lookups.push_back(running);
  }
  return lookups;
}

int WeightedRandom::binary_search(float needle, std::span<const float> lookups) {
  const int n = static_cast<int>(lookups.size());
  if (n < 2)
    return 0;
  int lo = 0, hi = n - 1, mid = 0;
  // With shares 0.25, 0.5, 0.75, 1 and needle 0.3, mid 1 is too high, so lo and hi meet at 0; 0.25
  // is below the needle, which gives index 1.
  while (lo < hi) {
    mid = (lo + hi) / 2;
    const float share = lookups[static_cast<size_t>(mid)];
    if (share < needle) {
      lo = mid + 1;
    } else if (share > needle) {
      hi = mid - 1;
    } else {
      return mid;
    }
  }
  // The bounds cross only when mid equals lo and its share exceeds the needle; all earlier shares
  // are smaller, so mid is the answer.
  if (lo > hi)
    return mid;
  // Rounding can leave the last share just under a needle near 1.
  const int index = lookups[static_cast<size_t>(lo)] < needle ? lo + 1 : lo;
  return index < n - 1 ? index : n - 1;
}

int WeightedRandom::PrecalculatedRandomW(std::span<const float> lookups) {
  if (lookups.empty())
    return -1;
  return binary_search(engine::Random::Value(), lookups);
}

int WeightedRandom::RandomW(std::span<const float> weights) {
  const float sum = std::accumulate(weights.begin(), weights.end(), 0.0f);
  // Also catches a weight that is not a number.
  if (!(sum > 0))
    return -1;
  return PrecalculatedRandomW(CalcLookups(weights));
}

}  // namespace Kelvo
