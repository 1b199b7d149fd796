// c_Second: the slow-car mission, its lane change after the horn, and the lane choice that the
// slow and the smoking car share.
#include <algorithm>

#include "engine/math/random.h"
#include "scenes/car_ride/c_main_scr.h"
#include "scenes/car_ride/c_paenl.h"
#include "scenes/car_ride/c_second.h"
#include "scenes/car_ride/ride_voice.h"
#include "scenes/car_ride/road_motion.h"

namespace Bomsel {
namespace {

constexpr float kApproachSpeed = 2;
constexpr float kDriveOutSpeed = 3;
constexpr float kLaneChangeSpeed = 5;
constexpr double kCheckSeconds = 3;
constexpr double kRetrySeconds = 1;
constexpr double kCenterWaitSeconds = 2;

bool StrictlyBetween(float x, float a, float b) {
  return std::min(a, b) < x && x < std::max(a, b);
}

}  // namespace

// Draws a lane and claims it in pos_Mission_car2; true tells the caller to start its mission. Only
// a draw that hits a taken lane books another try, by invoking `retry` after 1 s, so each caller
// passes its own name. The other refusals end the attempt.
bool c_Second::ChooseSlowCarLane(const char* retry) {
  if (DriveOver())
    return false;
  if (pos_Mission_car2 != me_positionPlayer::notUse || miss2 || miss4 ||
      (pos_Mission_car != me_positionPlayer::notUse && pos_coints != me_positionPlayer::notUse)) {
    return false;
  }
  const me_positionPlayer lane = LaneOfDraw(engine::Random::Range(0, 3));
  if (!FillWay(ml_wayForCarMIiss2, lane))
    return false;
  pos_Mission_car2 = lane;
  // The claim is given back before the retry, since a pos_Mission_car2 still set would make that
  // retry fail the slot test above. Example: pos_coints is top and the draw is top, so the slot
  // returns to notUse and a lane is drawn anew 1 s later.
  if (lane == pos_Mission_car || lane == pos_coints) {
    pos_Mission_car2 = me_positionPlayer::notUse;
    Invoke(retry, kRetrySeconds);
    return false;
  }
  return true;
}

void c_Second::f_checkAwAy2() {
  if (!ChooseSlowCarLane("f_checkAwAy2"))
    return;
  f_carMission2();
  PutRideVoice(aud_mis2.get(), 5);
}

void c_Second::f_carMission2() {
  c_MainScr* ride = c_MainScr::instance.get();
  if (!ride || pos_Mission_car2 == me_positionPlayer::notUse || miss4)
    return;
  ride->chekWayMiss2 = -1;
  ride->smoked = false;
  ride->missComplet2 = false;
  // A drive-out still under way would, on arrival, clear pos_Mission_car2 and miss2 under the new
  // mission.
  StopCoroutine("f_carMis2GoToOut");
  ob_carToMission2 = DrawMissionCar(ob_carToMission);
  // The way is read by index: the car enters at 2, halts at 3, signals within 1 unit of 1 and is
  // parked on reaching 0.
  engine::Transform* start = Way(ml_wayForCarMIiss2, 2);
  if (!ob_carToMission2 || !start)
    return;
  ob_carToMission2->transform().set_position(start->position());
  miss2 = true;
  if (pos_Blue_car == pos_Mission_car2) {
    StartCoroutine("f_carMis2GoToB");
    ride->chekWayMiss2 = 0;
    if (engine::AudioSource* voice = aud_mis2.get())
      voice->Play();
  } else {
    ride->chekWayMiss2 = 3;
    StartCoroutine("f_carMis2GoToOut");
  }
}

engine::Routine c_Second::f_carMis2GoToB() {
  const Object car = ob_carToMission2;
  const engine::Handle<engine::Transform> target = Way(ml_wayForCarMIiss2, 3);
  if (!car || !target)
    co_return;
  co_yield DriveTo(&car->transform(), target, kApproachSpeed);
  if (!car || !target)
    co_return;
  // It stands on the point, not up to 0.01 short of it: a drive-out from here (the horn with no
  // lane to move to) would take a car still short of the point, beside the family, for one that
  // must approach again.
  car->transform().set_position(target->position());
  StartCoroutine("f_checkFreeWay2");
}

// One check, 3 s after its start; it starts itself again while the player stays and the horn is
// silent. Leaving the lane is looked at first, then the horn, and only then is a failure counted.
// From 0 the failures give 1 and 2, each with the star sound, then 3 without it, at which c_stars
// hides all the stars.
engine::Routine c_Second::f_checkFreeWay2() {
  co_yield engine::WaitForSeconds(kCheckSeconds);
  c_MainScr* ride = c_MainScr::instance.get();
  if (!ride)
    co_return;
  if (pos_Blue_car != pos_Mission_car2) {
    if (ride->chekWayMiss2 != 3)
      ride->missComplet2 = true;
    StartCoroutine("f_carMis2GoToOut");
    co_return;
  }
  const c_paenl* panel = panel_scr.get();
  if (panel && panel->b_bt_purple) {
    StartCoroutine("f_goAWAYmiss3Car");
    co_return;
  }
  ride->chekWayMiss2 += 1;
  if (ride->chekWayMiss2 >= 0 && ride->chekWayMiss2 <= 2) {
    if (engine::AudioSource* star = aud_starDell.get())
      star->Play();
  }
  PlayRideVoice(aud_mis1.get(), engine::Random::Range(0, 2) == 1 ? 2 : 9);
  StartCoroutine("f_checkFreeWay2");
}

engine::Routine c_Second::f_carMis2GoToOut() {
  StopCoroutine("f_checkFreeWay2");
  const Object car = ob_carToMission2;
  const engine::Handle<engine::Transform> out = Way(ml_wayForCarMIiss2, 0);
  const engine::Handle<engine::Transform> passing = Way(ml_wayForCarMIiss2, 1);
  const engine::Handle<engine::Transform> ahead = Way(ml_wayForCarMIiss2, 3);
  while (car && out && passing && ahead) {
    if (Arrived(car->transform(), out->position())) {
      ParkAtIdle(car);
      pos_Mission_car2 = me_positionPlayer::notUse;
      miss2 = false;
      RearmScheduler();
      ob_carToMission2.reset();
      co_return;
    }
    // Only towards a lane of its own: with none free, or only its own, it drives on, so the lane
    // change and the drive-out never hand over to each other within one frame.
    const me_positionPlayer free_lane = FreeLaneForSlowCar();
    if (pos_Mission_car != me_positionPlayer::notUse && pos_Mission_car == pos_Mission_car2 &&
        free_lane != me_positionPlayer::notUse && free_lane != pos_Mission_car2) {
      StartCoroutine("f_goAWAYmiss3Car");
      StopCoroutine("f_carMis2GoToOut");
      co_return;
    }
    // The player came back into the lane before the car got by, so it approaches again. With
    // pos_center at x 0 and point 3 at x 4, a car at 3.9 turns to the approach and one at 4 does
    // not.
    if (pos_Blue_car == pos_Mission_car2 && pos_center &&
        StrictlyBetween(car->transform().position().x, pos_center->transform().position().x,
                        ahead->position().x)) {
      StartCoroutine("f_carMis2GoToB");
      StopCoroutine("f_carMis2GoToOut");
      co_return;
    }
    if (Distance(car->transform().position(), passing->position()) <= 1)
      PlayOnCar(car, "signal");
    StepTowards(car->transform(), out->position(), kDriveOutSpeed);
    co_yield nullptr;
  }
}

// Tries top, center, down and takes the first that is neither the player's nor marked occupied:
// player in top and center occupied gives down. Nothing here excludes the slow car's own lane, so
// the drive-out compares the result with pos_Mission_car2.
c_Second::me_positionPlayer c_Second::FreeLaneForSlowCar() {
  for (me_positionPlayer lane :
       {me_positionPlayer::top, me_positionPlayer::center, me_positionPlayer::down}) {
    if (lane != pos_Blue_car && !LaneOccupied(lane))
      return lane;
  }
  return me_positionPlayer::notUse;
}

engine::Routine c_Second::f_goAWAYmiss3Car() {
  StopCoroutine("f_checkFreeWay2");
  const me_positionPlayer target = FreeLaneForSlowCar();
  if (target == me_positionPlayer::notUse) {
    // No lane to move to: the slow car gives way by driving on.
    StartCoroutine("f_carMis2GoToOut");
    co_return;
  }
  b_carChengeStreet = true;
  // The old lane is released while pos_Mission_car2 still names it; the next line overwrites that
  // name.
  LaneOccupied(pos_Mission_car2) = false;
  pos_Mission_car2 = target;
  switch (target) {
    case me_positionPlayer::top:
      StartCoroutine("f_misCar2toTOp");
      break;
    case me_positionPlayer::center:
      StartCoroutine("f_misCar2toCenter");
      break;
    default:
      StartCoroutine("f_misCar2toDown");
      break;
  }
  StopCoroutine("f_goAWAYmiss3Car");
}

engine::Routine c_Second::f_misCar2toTOp() {
  co_yield SlowCarToLane(me_positionPlayer::top, "f_misCar2toTOp");
}

engine::Routine c_Second::f_misCar2toCenter() {
  co_yield SlowCarToLane(me_positionPlayer::center, "f_misCar2toCenter");
}

engine::Routine c_Second::f_misCar2toDown() {
  co_yield SlowCarToLane(me_positionPlayer::down, "f_misCar2toDown");
}

// Drives the car to point 3 of the given lane, then starts the drive-out from there. While
// b_street2Use is set, a move to top or down waits 2 s and restarts itself by own_name, testing
// again each time. That name is held as a bare pointer across the waits, so it must outlive them,
// as the callers' literals do.
engine::Routine c_Second::SlowCarToLane(me_positionPlayer lane, const char* own_name) {
  if (lane != me_positionPlayer::center && b_street2Use) {
    co_yield engine::WaitForSeconds(kCenterWaitSeconds);
    StartCoroutine(own_name);
    co_return;
  }
  const Object car = ob_carToMission2;
  const Points& points = RoadPoints(lane);
  const engine::Handle<engine::Transform> target = points.size() >= 4 ? points[3].get() : nullptr;
  while (car && target && !Arrived(car->transform(), target->position())) {
    LaneOccupied(lane) = true;
    StepTowards(car->transform(), target->position(), kLaneChangeSpeed);
    co_yield nullptr;
  }
  if (!car || !target)
    co_return;
  // The way must follow the car into its new lane before the drive-out starts, as that routine
  // picks up its points once, at its beginning.
  FillWay(ml_wayForCarMIiss2, lane);
  b_carChengeStreet = false;
  if (c_MainScr* ride = c_MainScr::instance.get())
    ride->missComplet2 = true;
  StartCoroutine("f_carMis2GoToOut");
  StopCoroutine("f_goAWAYmiss3Car");
  StopCoroutine(own_name);
}

}  // namespace Bomsel
