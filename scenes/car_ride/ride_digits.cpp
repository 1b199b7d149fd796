/*
 * Builds the digit table so that index and name agree, since ShowDigit picks element 7 for "n7".
 */
#include "scenes/car_ride/ride_digits.h"

#include <string>

namespace Bomsel {

DigitSprites MakeDigitSprites(engine::Color color) {
  DigitSprites digits;
  for (int i = 0; i < 10; ++i)
    digits[static_cast<size_t>(i)] = {std::string("n").append(std::to_string(i)), color};
  return digits;
}

}  // namespace Bomsel
