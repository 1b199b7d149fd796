/*
 * Stores the new points before raising OnScoreChange, so a listener that reads the score, or its
 * family-first text, sees the new value.
 */
#include "volleyball/match/score.h"

namespace volleyball {

void Score::set_FirstPlayer(int16_t points) {
  _firstPlayer = points;
  if (OnScoreChange)
    OnScoreChange.Invoke(*this);
}

void Score::set_SecondPlayer(int16_t points) {
  _secondPlayer = points;
  if (OnScoreChange)
    OnScoreChange.Invoke(*this);
}

std::string Score::ToString() const {
  return std::to_string(_firstPlayer) + " : " + std::to_string(_secondPlayer);
}

}  // namespace volleyball
