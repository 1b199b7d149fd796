// A random index drawn with given weights: index i comes with probability weights[i] / sum.
//
// The draw uses the engine's shared generator, so a seeded run repeats. Weights are 0 or more;
// when they do not add up to a positive sum there is nothing to draw and the answer is -1.
//
//   int k = Kelvo::WeightedRandom::RandomW(weights);   // -1 for no weights
//   std::vector<float> lookups = Kelvo::WeightedRandom::CalcLookups(weights);
//   int again = Kelvo::WeightedRandom::PrecalculatedRandomW(lookups);   // the same odds, cheaper
#pragma once

#include <span>
#include <vector>

namespace Kelvo {

class WeightedRandom {
 public:
  // The running shares of the weights: lookups[i] = weights[i] / sum + lookups[i - 1], rising
  // to 1.
  static std::vector<float> CalcLookups(std::span<const float> weights);
  // The first index whose running share is not below `needle` (an equal share gives its own
  // index), never past the last index; 0 for fewer than two lookups.
  static int binary_search(float needle, std::span<const float> lookups);
  // An index drawn from running shares; -1 for none.
  static int PrecalculatedRandomW(std::span<const float> lookups);
  // An index drawn with the weights; -1 for none or a sum that is not positive.
  static int RandomW(std::span<const float> weights);
};

}  // namespace Kelvo
