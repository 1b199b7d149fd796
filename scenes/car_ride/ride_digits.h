// The ride's score digits: sprites n0 to n9 on a units and a tens renderer.
//
//   ShowNumber(result.get(), result_1.get(), digits, score);   // 7: "n7" and no tens
#pragma once

#include <array>

#include "engine/objects/sprite_renderer.h"
#include "scenes/car_ride/ride_sprite.h"

namespace Bomsel {

// n0, n1, ..., n9.
using DigitSprites = std::array<RideSprite, 10>;

// The digits "n0" to "n9", each in `color`.
DigitSprites MakeDigitSprites(engine::Color color);

inline void ShowDigit(engine::SpriteRenderer* renderer, const DigitSprites& digits, int digit) {
  if (digit >= 0 && digit <= 9)
    ShowSprite(renderer, digits[static_cast<size_t>(digit)]);
}

// A tens digit: none for 0, n1 to n9 for 1 to 9; from 10 on the renderer keeps what it shows.
inline void ShowTens(engine::SpriteRenderer* renderer, const DigitSprites& digits, int tens) {
  if (tens == 0)
    ShowNoSprite(renderer);
  else if (tens >= 1 && tens <= 9)
    ShowDigit(renderer, digits, tens);
}

// A number in two digits: its units, and its tens as ShowTens shows them.
inline void ShowNumber(engine::SpriteRenderer* units, engine::SpriteRenderer* tens,
                       const DigitSprites& digits, int number) {
  ShowDigit(units, digits, number % 10);
  ShowTens(tens, digits, number / 10);
}

}  // namespace Bomsel
