// c_Second: the car missions' lane choice and mission cars, and the oncoming-car mission.
#include <algorithm>

#include "engine/log.h"
#include "engine/math/random.h"
#include "scenes/car_ride/c_main_scr.h"
#include "scenes/car_ride/c_second.h"
#include "scenes/car_ride/ride_voice.h"
#include "scenes/car_ride/road_motion.h"

namespace Bomsel {
namespace {

constexpr float kApproachSpeed = 2;
constexpr float kDriveOutSpeed = 3;
constexpr double kCheckSeconds = 3;
constexpr double kRetrySeconds = 1;
constexpr int kLastQueuePosition = 44;

// Accepts the two ends in either order and excludes both: 3 lies between 5 and 1, but 5 does not.
bool StrictlyBetween(float x, float a, float b) {
  return std::min(a, b) < x && x < std::max(a, b);
}

}  // namespace

// Takes cars in queue order, with nomberCar running from 0 to 44 and then starting again at 0. The
// position is also limited to the queue's last entry, so a shorter queue repeats its last car.
engine::GameObject* c_Second::DrawMissionCar(const Object& other) {
  if (ml_missionOneCars.empty()) {
    engine::Log::Error("c_Second: the car queue is empty");
    return nullptr;
  }
  // Bounded: a queue made only of the other mission's car gives that car.
  engine::GameObject* car = nullptr;
  // Makes at most 46 draws, one more than the 45 positions, and stops at the first car that
  // differs from the other mission's.
  for (int draws = 0; draws <= kLastQueuePosition + 1; ++draws) {
    const size_t position = std::min<size_t>(nomberCar, ml_missionOneCars.size() - 1);
    car = ml_missionOneCars[position].get();
    nomberCar = nomberCar >= kLastQueuePosition ? 0 : nomberCar + 1;
    if (!other || car != other.get())
      break;
  }
  return car;
}

void c_Second::f_checkAwAy() {
  // The retries end with the drive.
  if (DriveOver())
    return;
  // These cases return without a retry: the mission already runs, or the other car and the coins
  // both hold lanes. Only a clash of the drawn lane, below, tries again after 1 s.
  if (pos_Mission_car != me_positionPlayer::notUse || miss1 ||
      (pos_Mission_car2 != me_positionPlayer::notUse && pos_coints != me_positionPlayer::notUse)) {
    return;
  }
  const me_positionPlayer lane = LaneOfDraw(engine::Random::Range(0, 3));
  if (!FillWay(ml_wayForCarMIiss, lane))
    return;
  pos_Mission_car = lane;
  if (lane == pos_Mission_car2 || lane == pos_coints || lane == pos_Blue_car) {
    // Gives the lane back before the retry; otherwise the test above would take the mission as
    // running and the retry would return at once.
    pos_Mission_car = me_positionPlayer::notUse;
    Invoke("f_checkAwAy", kRetrySeconds);
    return;
  }
  f_carMission();
  PutRideVoice(aud_mis1.get(), 12);
}

void c_Second::f_carMission() {
  c_MainScr* ride = c_MainScr::instance.get();
  if (!ride)
    return;
  ride->missComplet1 = false;
  // Ends a drive-out left from an earlier car, which would otherwise go on changing this mission's
  // state.
  StopCoroutine("f_carMisGoToOut");
  ob_carToMission = DrawMissionCar(ob_carToMission2);
  engine::Transform* start = Way(ml_wayForCarMIiss, 0);
  if (!ob_carToMission || !start)
    return;
  ob_carToMission->transform().set_position(start->position());
  miss1 = true;
  if (pos_Blue_car == pos_Mission_car) {
    StartCoroutine("f_carMisGoToCenter");
    if (engine::AudioSource* voice = aud_mis1.get())
      voice->Play();
  } else {
    ride->chekWayMiss1 = 3;
    StartCoroutine("f_carMisGoToOut");
  }
}

// Brings the car to point 1 of its way and then hands over to f_checkFreeWay, which waits for the
// family to leave the lane.
engine::Routine c_Second::f_carMisGoToCenter() {
  const Object car = ob_carToMission;
  const engine::Handle<engine::Transform> target = Way(ml_wayForCarMIiss, 1);
  if (!car || !target)
    co_return;
  co_yield DriveTo(&car->transform(), target, kApproachSpeed);
  if (!car || !target)
    co_return;
  PlayOnCar(car, "signal");
  StartCoroutine("f_checkFreeWay");
}

// Checks once after 3 s and, while the family is still in the lane, starts itself again by name.
// That keeps the chain stoppable with one StopCoroutine call, which f_carMisGoToOut makes.
engine::Routine c_Second::f_checkFreeWay() {
  co_yield engine::WaitForSeconds(kCheckSeconds);
  c_MainScr* ride = c_MainScr::instance.get();
  if (!ride)
    co_return;
  if (pos_Blue_car != pos_Mission_car) {
    StartCoroutine("f_carMisGoToOut");
    ride->missComplet1 = true;
    co_return;
  }
  ride->chekWayMiss1 += 1;
  // The sound plays only when the count becomes 1 or 2. Counting from -1, failed checks give 0, 1,
  // 2, 3, so the second and third play it; counting from 3, none does.
  if (ride->chekWayMiss1 == 1 || ride->chekWayMiss1 == 2) {
    if (engine::AudioSource* star = aud_starDell.get())
      star->Play();
  }
  PlayOnCar(ob_carToMission, "signal");
  static constexpr int kMissLines[] = {10, 0, 1};
  PlayRideVoice(aud_mis1.get(), kMissLines[engine::Random::Range(0, 3)]);
  StartCoroutine("f_checkFreeWay");
}

// Drives the car to point 2, checking on each frame whether the family has entered its lane. The
// handles are copied at the start and tested on each pass, since the loop lasts many frames.
engine::Routine c_Second::f_carMisGoToOut() {
  StopCoroutine("f_checkFreeWay");
  const Object car = ob_carToMission;
  const engine::Handle<engine::Transform> near = Way(ml_wayForCarMIiss, 1);
  const engine::Handle<engine::Transform> out = Way(ml_wayForCarMIiss, 2);
  const engine::Handle<engine::Transform> passing = Way(ml_wayForCarMIiss, 3);
  while (car && near && out && passing) {
    if (Arrived(car->transform(), out->position())) {
      ParkAtIdle(car);
      // f_checkAwAy refuses to start while either pos_Mission_car or miss1 is set, so both must be
      // cleared before the scheduler sends the next car.
      pos_Mission_car = me_positionPlayer::notUse;
      if (c_MainScr* ride = c_MainScr::instance.get())
        ride->chekWayMiss1 = -1;
      miss1 = false;
      RearmScheduler();
      ob_carToMission.reset();
      co_return;
    }
    // If the family enters the lane while the car is between point 1 and the family's center
    // position, the car goes back to point 1 and the checks begin again. Once past that stretch,
    // it drives on.
    if (pos_Blue_car == pos_Mission_car && pos_center &&
        StrictlyBetween(car->transform().position().x, near->position().x,
                        pos_center->transform().position().x)) {
      StartCoroutine("f_carMisGoToCenter");
      StopCoroutine("f_carMisGoToOut");
      co_return;
    }
    if (Distance(car->transform().position(), passing->position()) <= 1)
      PlayOnCar(car, "signal");
    StepTowards(car->transform(), out->position(), kDriveOutSpeed);
    co_yield nullptr;
  }
}

}  // namespace Bomsel
