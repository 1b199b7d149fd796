// The three stars above a mission car: laid out when its mission starts, hidden one by one by the
// mission's misses, and flown into the car on success, which scores the stars still shown (3, 2,
// 1 or 0 points). The rain's success is scored here too, by whichever car comes first.
#pragma once

#include "engine/objects/component.h"
#include "engine/objects/game_object.h"
#include "engine/objects/object.h"
#include "engine/time/routine.h"

namespace Bomsel {

class c_Second;

class c_stars : public engine::Component {
 public:
  engine::Handle<engine::GameObject> star1, star2, star3;
  engine::Handle<c_Second> sec_scr;
  engine::Handle<engine::GameObject> ob_car;
  bool starsDue = true;  // to be laid out again

  // Shows the stars in their row: local (-1, 0, 0), (0, 0, 0) and (1, 0, 0).
  void f_starPref();
  // Scores the stars shown (on its first step) and flies the first star into the car.
  engine::Routine f_goStar1();
  engine::Routine f_goStar2();
  engine::Routine f_goStar3();

  // The points of a success with these stars shown.
  static int Points(bool first, bool second, bool third);

  const engine::NamedMethods* namedMethods() const override;

 protected:
  void Update() override;

 private:
  engine::Routine FlyIntoCar(engine::Handle<engine::GameObject> star);
  void HideAll();
  void StartFlights();
};

}  // namespace Bomsel
