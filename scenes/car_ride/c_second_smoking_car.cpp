// c_Second: the smoking-car mission, which the window answers.
#include "scenes/car_ride/c_main_scr.h"
#include "scenes/car_ride/c_paenl.h"
#include "scenes/car_ride/c_second.h"
#include "scenes/car_ride/ride_voice.h"
#include "scenes/car_ride/road_motion.h"

namespace Bomsel {
namespace {

constexpr float kApproachSpeed = 2;
constexpr float kDriveOutSpeed = 3;
constexpr double kCheckSeconds = 2;

}  // namespace

void c_Second::f_checkAwAy4() {
  if (!ChooseSlowCarLane("f_checkAwAy4"))
    return;
  f_carMissionWSmoke();
  PutRideVoice(aud_mis4.get(), 4);
}

void c_Second::f_carMissionWSmoke() {
  c_MainScr* ride = c_MainScr::instance.get();
  if (!ride || miss2)
    return;
  // Unlike the slow car's count, this -1 still stands when the mission has started, so c_stars can
  // lay out the stars, and the first failed check costs none.
  ride->chekWayMiss4 = -1;
  miss4 = true;
  ride->missComplet4 = false;
  StopCoroutine("f_carMis2WSmoKeGoOuT");
  // Together with the ob_carToMission2 slot this picks the car on which c_smokeForCar shows its
  // smoke.
  ride->smoked = true;
  ob_carToMission2 = DrawMissionCar(ob_carToMission);
  engine::Transform* start = Way(ml_wayForCarMIiss2, 2);
  if (!ob_carToMission2 || !start)
    return;
  ob_carToMission2->transform().set_position(start->position());
  StartCoroutine("f_carMisWhithSmokeGTB");
  if (engine::AudioSource* voice = aud_mis4.get())
    voice->Play();
}

engine::Routine c_Second::f_carMisWhithSmokeGTB() {
  if (c_MainScr::endGame)
    co_return;
  const Object car = ob_carToMission2;
  const engine::Handle<engine::Transform> target = Way(ml_wayForCarMIiss2, 3);
  if (!car || !target)
    co_return;
  co_yield DriveTo(&car->transform(), target, kApproachSpeed);
  if (car && target)
    StartCoroutine("f_checkFreeWayWsmoke");
}

// One check, 2 s after its start, repeated while the player shares the car's lane. The count is
// tested before it grows: failures take it from -1 to 0 in silence, then to 1, 2 and 3 with the
// star sound. At 3 c_stars hides the stars and sets it to 6.
engine::Routine c_Second::f_checkFreeWayWsmoke() {
  co_yield engine::WaitForSeconds(kCheckSeconds);
  c_MainScr* ride = c_MainScr::instance.get();
  if (!ride)
    co_return;
  const c_paenl* panel = panel_scr.get();
  const bool window_raised = panel && panel->windowOpen;
  if (pos_Blue_car == pos_Mission_car2) {
    if (!window_raised) {
      if (ride->chekWayMiss4 >= 0 && ride->chekWayMiss4 <= 2) {
        if (engine::AudioSource* star = aud_starDell.get())
          star->Play();
      }
      ride->chekWayMiss4 += 1;
    } else if (ride->chekWayMiss4 <= 2) {
      ride->missComplet4 = true;
    }
    StartCoroutine("f_checkFreeWayWsmoke");
    co_return;
  }
  StartCoroutine("f_carMis2WSmoKeGoOuT");
  // c_stars has no case for 4, so this value leaves the stars as they are.
  ride->chekWayMiss4 = 4;
  if (window_raised)
    ride->missComplet4 = true;
}

engine::Routine c_Second::f_carMis2WSmoKeGoOuT() {
  StopCoroutine("f_checkFreeWayWsmoke");
  const Object car = ob_carToMission2;
  const engine::Handle<engine::Transform> out = Way(ml_wayForCarMIiss2, 0);
  if (!car || !out)
    co_return;
  while (car && !Arrived(car->transform(), out->position())) {
    if (pos_center &&
        Distance(car->transform().position(), pos_center->transform().position()) <= 1)
      PlayOnCar(car, "signal");
    StepTowards(car->transform(), out->position(), kDriveOutSpeed);
    co_yield nullptr;
  }
  if (!car)
    co_return;
  ParkAtIdle(car);
  miss4 = false;
  pos_Mission_car2 = me_positionPlayer::notUse;
  // With smoked cleared, the next Update of c_smokeForCar puts the smoke out.
  if (c_MainScr* ride = c_MainScr::instance.get())
    ride->smoked = false;
  RearmScheduler();
  ob_carToMission2.reset();
}

}  // namespace Bomsel
