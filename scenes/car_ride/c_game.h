// The drive's mission scheduler: a random queue of mission codes (0 rain, 1 oncoming car, 2 slow
// car, 3 smoking car) started one by one on two chains, 3 s and 10 s after the drive starts; each
// finished mission calls f_game again 1.5 s later, and a busy mission kind is retried with the
// next code.
//
//   game->f_game();   // what a mission's end calls by name after 1.5 s
#pragma once

#include <vector>

#include "engine/objects/component.h"
#include "engine/objects/object.h"

namespace Bomsel {

class c_Second;
class c_paenl;

class c_game : public engine::Component {
 public:
  static constexpr int kRain = 0, kOncomingCar = 1, kSlowCar = 2, kSmokingCar = 3;

  engine::Handle<c_Second> second_scr;
  engine::Handle<c_paenl> pan_scr;
  bool rain = false;  // a rain started less than 90 s ago
  int nomberOfGame = 0;
  int xc = 0;
  std::vector<int> ml_nomberOfmission;

  // Fills the code queue: 50 draws, a code equal to the one before it (from the fifth on) getting
  // up to two fresh codes inserted in front of it.
  void f_getMisiions();
  void f_game();
  void f_game2();
  void f_rain() { rain = false; }
  void f_coinsGame() {}

  const engine::NamedMethods* namedMethods() const override;

 protected:
  void Start() override;

 private:
  bool DriveOver() const;
};

}  // namespace Bomsel
