/*
 * Flips the occupied flag of one lane in c_Second when a car enters the trigger; the lane comes
 * from the name of `poin`, and another name changes nothing.
 */
#include "scenes/car_ride/c_street.h"

#include "scenes/car_ride/c_second.h"

namespace Bomsel {

void c_street::OnTriggerEnter(engine::Collider& other) {
  c_Second* second = scnd_scr.get();
  if (!second || !poin)
    return;
  // The slow car is recognised by object name, so a missing slow car means that no entry counts
  // during its lane change.
  if (second->b_carChengeStreet) {
    const engine::GameObject* slow_car = second->ob_carToMission2.get();
    if (!slow_car || other.gameObject().name() != slow_car->name())
      return;
  }
  const std::string& point = poin->name();
  if (point == "top_center" || point == "top_B")
    second->b_street1Use = !second->b_street1Use;
  else if (point == "center_center" || point == "center_B")
    second->b_street2Use = !second->b_street2Use;
  else if (point == "down_center" || point == "down_B")
    second->b_street3Use = !second->b_street3Use;
}

}  // namespace Bomsel
