// The match's two mode flags, fixed for this edition: one child plays the family against a
// computer-played dolphin side, under the rules for the youngest players (a ready catcher sends
// the ball straight back, and a side's third pass in a row goes over instead).
#pragma once

namespace volleyball::CrossSetings {

struct MenuSetings {
  static constexpr bool IsSingle = true;
  static constexpr bool UnderFour = true;
};

}  // namespace volleyball::CrossSetings
