// c_Second: steering, the family car's lane changes and the pull-back from an occupied lane.
#include "engine/log.h"
#include "scenes/car_ride/c_main_scr.h"
#include "scenes/car_ride/c_second.h"
#include "scenes/car_ride/road_motion.h"

namespace Bomsel {
namespace {

constexpr float kLaneChangeSpeed = 2;
constexpr float kPullBackSpeed = 3;
// A lane change closer than this to an occupied lane is pulled back.
constexpr float kPullBackDistance = 2;

void PlayWheel(const engine::Handle<engine::Animator>& wheel, const char* state) {
  if (engine::Animator* animator = wheel.get())
    animator->Play(state);
}

}  // namespace

// Moves one lane towards the top per tap. The choice rests on pos_Blue_car, which changes only on
// arrival: halfway from center to top it is still center, so a right tap then drives on to the
// down lane and does not stop at center.
void c_Second::f_left() {
  if (pos_Blue_car == me_positionPlayer::top)
    return;
  StopLaneChanges();
  PlayWheel(animRuder, "ruderLeft");
  StartCoroutine(pos_Blue_car == me_positionPlayer::center ? "f_goToTop" : "f_goToCenter");
}

void c_Second::f_right() {
  if (pos_Blue_car == me_positionPlayer::down)
    return;
  StopLaneChanges();
  PlayWheel(animRuder, "ruderRight");
  StartCoroutine(pos_Blue_car == me_positionPlayer::center ? "f_goToDown" : "f_goToCenter");
}

// Opposite taps never fight: a new lane change ends the running ones and their pull-back.
void c_Second::StopLaneChanges() {
  StopCoroutine("f_goToTop");
  StopCoroutine("f_goToCenter");
  StopCoroutine("f_goToDown");
  StopCoroutine("f_goBack");
}

engine::Routine c_Second::f_goToTop() {
  co_yield GoToLane(me_positionPlayer::top);
}

engine::Routine c_Second::f_goToCenter() {
  co_yield GoToLane(me_positionPlayer::center);
}

engine::Routine c_Second::f_goToDown() {
  co_yield GoToLane(me_positionPlayer::down);
}

const c_Second::Object& c_Second::LaneMarker(me_positionPlayer lane) const {
  switch (lane) {
    case me_positionPlayer::top:
      return pos_top;
    case me_positionPlayer::down:
      return pos_down;
    default:
      return pos_center;
  }
}

// The shared body of the three lane changes. The family counts as being in its old lane until the
// car arrives, so the missions' lane checks see the new lane only then.
engine::Routine c_Second::GoToLane(me_positionPlayer lane) {
  b_carMoov = true;
  const Object marker = LaneMarker(lane);
  const Object car = ob_car;
  if (!marker || !car) {
    engine::Log::Error("c_Second: the family's car or its lane marker is missing");
    co_return;
  }
  while (car && marker && !Arrived(car->transform(), marker->transform().position())) {
    const engine::Vector3 target = marker->transform().position();
    // Pulls back only when the car is within 2 of an occupied lane's marker, and not when the coin
    // row is in that lane. There is no return here: f_goBack ends this lane change by its name.
    if (Distance(car->transform().position(), target) < kPullBackDistance && LaneOccupied(lane) &&
        pos_coints != lane) {
      StartCoroutine("f_goBack");
    }
    StepTowards(car->transform(), target, kLaneChangeSpeed);
    co_yield nullptr;
  }
  if (!car)
    co_return;
  engine::Vector3 position = car->transform().position();
  // The steps may end slightly off the marker, so the depth is set to the lane's exact value.
  position.z = LaneDepth(lane);
  car->transform().set_position(position);
  pos_Blue_car = lane;
  b_carMoov = false;
}

// Returns the car to the lane it came from, which pos_Blue_car still names. From center the
// blocking car can be in top or down, so both are given to Fright; from an outer lane it can only
// be in center.
engine::Routine c_Second::f_goBack() {
  const me_positionPlayer lane = pos_Blue_car;
  const Object marker = LaneMarker(lane);
  const Object car = ob_car;
  if (!marker || !car)
    co_return;
  if (lane == me_positionPlayer::center) {
    Fright(me_positionPlayer::top, me_positionPlayer::down);
  } else {
    engine::Vector3 position = car->transform().position();
    position.z = LaneDepth(lane);
    car->transform().set_position(position);
    Fright(me_positionPlayer::center);
  }
  while (car && marker && !Arrived(car->transform(), marker->transform().position())) {
    // Ends the lane changes that can start from this lane; otherwise they would keep stepping the
    // car towards the occupied lane while this loop steps it back.
    if (lane == me_positionPlayer::center) {
      StopCoroutine("f_goToTop");
      StopCoroutine("f_goToDown");
    } else {
      StopCoroutine("f_goToCenter");
    }
    StepTowards(car->transform(), marker->transform().position(), kPullBackSpeed);
    co_yield nullptr;
  }
  if (car && marker && lane == me_positionPlayer::center) {
    const engine::Vector3 at = marker->transform().position();
    car->transform().set_position({at.x, at.y, 0});
  }
  // The lane change was stopped before it could clear this flag, so the pull-back does it.
  b_carMoov = false;
}

}  // namespace Bomsel
