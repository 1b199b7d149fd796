// The drive's coin row: six coins made from a template on a free lane, rolled along it at 3 units
// a second; the family's car picks them up by steering through them (c_coinsDell).
//
// A row needs two calls of f_misCoinsStart: the first chooses the lane (through c_Second's
// f_checkAwAy3), a later one places the row once a lane is pending.
//
//   coins->f_misCoinsStart();   // from the scene's own timer
#pragma once

#include "engine/component.h"
#include "engine/game_object.h"
#include "engine/math.h"
#include "engine/object.h"
#include "engine/routine.h"

namespace Bomsel {

class c_Second;

class c_bonusCoins : public engine::Component {
 public:
  static constexpr int kCoinsInRow = 6;

  engine::Handle<engine::GameObject> coins;  // the coin template
  engine::Handle<c_Second> second_scr;
  engine::Handle<engine::GameObject> abr;  // the last coin made
  engine::Handle<engine::GameObject> cointsParent;
  engine::Vector3 endCoins;
  bool coinsMoov = false;

  void f_misCoinsStart();
  void f_coins();
  engine::Routine f_cointMoov();

  const engine::NamedMethods* namedMethods() const override;

 protected:
  void Update() override;
};

}  // namespace Bomsel
