// A random pick that avoids the current item: the target of a shot never repeats the side's
// last target.
//
// Draws come from the engine's random source. With no current item any element may come; with
// one, the pick is drawn among the elements that differ from it, so it never loops: when every
// element equals the current one (a side of one), that one is the answer; an empty list answers
// an empty value.
//
//   target = C_ElimnateRandom<Player*>::f_EliminatingRandom(last_target, candidates);
#pragma once

#include <vector>

#include "engine/math/random.h"

namespace volleyball {

template <class T>
struct C_ElimnateRandom {
  static T f_EliminatingRandom(const T& current, const std::vector<T>& sample) {
    if (sample.empty())
      return T{};
    if (current == T{})
      return sample[engine::Random::Range(0, static_cast<int>(sample.size()))];
    std::vector<const T*> others;
    for (const T& item : sample) {
      if (!(item == current))
        others.push_back(&item);
    }
    if (others.empty())
      return current;
    return *others[engine::Random::Range(0, static_cast<int>(others.size()))];
  }
};

}  // namespace volleyball
