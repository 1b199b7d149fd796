// The drive's coin row: six coins made from a template on a free lane, rolled along it at 3 units
// a second; the family's car picks them up by steering through them (c_coinsDell).
//
// A row needs two calls of f_misCoinsStart: the first chooses the lane (through c_Second's
// f_checkAwAy3), a later one places the row once a lane is pending.
//
// A coin taken off the road (picked up, at the lane's end, or the last one when the row ends)
// goes inactive at the frame's end, where a destroyed one would go, and waits under the row's
// parent for a later row, which takes it back as a fresh copy of the template would stand: active,
// placed, its children and components switched as the template's, its animator in its default
// state, its sound stopped and no call of its own pending. A row's worth of spares is made at the
// start, so a drive makes its coins once, before its first frame.
//
//   coins->f_misCoinsStart();   // from the scene's own timer
#pragma once

#include <vector>

#include "engine/math/math.h"
#include "engine/objects/component.h"
#include "engine/objects/game_object.h"
#include "engine/objects/object.h"
#include "engine/time/routine.h"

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

  // Takes `coin` off the road for a later row (c_coinsDell's f_dell). A coin that is not one of
  // this row's, or one taken while this component's object is inactive, is destroyed instead; a
  // coin taken already is left as it is.
  void TakeBack(engine::GameObject& coin);
  // The coins waiting for a later row.
  int spareCount() const { return static_cast<int>(spare_.size()); }

  const engine::NamedMethods* namedMethods() const override;

 protected:
  // Makes the first row's coins ahead, as spares.
  void Start() override;
  void Update() override;

 private:
  // A new copy of the template under the row's parent, known to its pickup as this row's.
  engine::GameObject* MakeCoin(engine::Vector3 position, engine::Quaternion rotation);
  // A coin of the next row at `position`: a spare one made like new, or a new copy.
  engine::GameObject* PlaceCoin(engine::Vector3 position, engine::Quaternion rotation);
  // At the frame's end: the coins taken during the frame go inactive and become spares.
  engine::Routine ParkTaken();

  std::vector<engine::Handle<engine::GameObject>> taken_;
  std::vector<engine::Handle<engine::GameObject>> spare_;
  engine::RoutineHandle parking_;
};

}  // namespace Bomsel
