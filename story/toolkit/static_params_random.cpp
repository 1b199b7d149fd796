/*
 * Puts the numbers 0 to _max - 1 in random order by pairing each with a random key and sorting on
 * the keys; zero or a negative _max gives an empty list.
 */
#include <algorithm>
#include <limits>
#include <utility>

#include "engine/math/random.h"
#include "story/toolkit/static_params.h"

namespace Bomsel {

std::vector<int> StaticParams::GenerateRandomMas(int _max) {
  std::vector<std::pair<int, int>> keyed;  // key, number
  for (int number = 0; number < _max; ++number)
    keyed.emplace_back(engine::Random::Range(0, std::numeric_limits<int>::max()), number);
  // Equal keys leave their numbers in ascending order; none is lost.
  std::stable_sort(keyed.begin(), keyed.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<int> order;
  order.reserve(keyed.size());
  for (const auto& [key, number] : keyed)
    order.push_back(number);
  return order;
}

}  // namespace Bomsel
