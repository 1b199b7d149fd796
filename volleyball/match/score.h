// The match score: the family's points against the dolphins', first to five.
//
//   score.set_FirstPlayer(score.FirstPlayer() + 1);   // raises OnScoreChange
//   if (score.IsWin()) Win();
//   score.ToString();   // "3 : 5"
#pragma once

#include <cstdint>
#include <string>

#include "engine/event.h"

namespace volleyball {

class Score {
 public:
  enum class Parameters { Single, Multiple };

  static constexpr int16_t MaxScore = 5;

  // Raised after every write of either side's points.
  engine::Event<void(Score&)> OnScoreChange;

  int16_t FirstPlayer() const { return _firstPlayer; }
  void set_FirstPlayer(int16_t points);
  int16_t SecondPlayer() const { return _secondPlayer; }
  void set_SecondPlayer(int16_t points);

  // Either side is above 4.
  bool IsWin() const { return _firstPlayer > 4 || _secondPlayer > 4; }
  std::string ToString() const;
  std::string ToString(Parameters) const { return ToString(); }

  // Written directly, without OnScoreChange (the debug key).
  int16_t _firstPlayer = 0;
  int16_t _secondPlayer = 0;
};

}  // namespace volleyball
