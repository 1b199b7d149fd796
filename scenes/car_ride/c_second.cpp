// c_Second: its first frame, the taps of each frame, the drive's two ends, and what the mission
// sections share.
#include "scenes/car_ride/c_second.h"

#include "engine/callback.h"
#include "engine/log.h"
#include "engine/objects/named_methods.h"
#include "engine/ui/graphic.h"
#include "engine/ui/selectable.h"
#include "scenes/car_ride/c_game.h"
#include "scenes/car_ride/c_global.h"
#include "scenes/car_ride/c_main_scr.h"
#include "scenes/car_ride/ride_sound_switch.h"
#include "scenes/car_ride/ride_tap.h"
#include "story/toolkit/helpers.h"

namespace Bomsel {
namespace {

// The points of a mission car's way: start, near the ride, out, passing.
constexpr size_t kWayPoints = 4;

void AddClick(const char* button_name, c_Second* second, void (c_Second::*handler)()) {
  if (auto* button = Helpers::Find<engine::Button>(button_name))
    button->onClick.AddListener(engine::Callback<void()>(second, handler));
  else
    engine::Log::Warning(std::string("c_Second: no steering button \"") + button_name + "\"");
}

}  // namespace

// Prepares the drive before the first tap: the family's car counts as being in the center lane,
// the car queue is filled for DrawMissionCar, and the two steering buttons are connected. A
// missing global object or button is logged and the rest still runs.
void c_Second::Start() {
  if (c_global* global = c_global::instance.get())
    global->endGame = true;
  else
    engine::Log::Warning("c_Second: no global object to mark the drive as started");
  ApplyRideSound();
  pos_Blue_car = me_positionPlayer::center;
  // The missions fill their ways again and again; their room is taken once, here.
  for (Points* way : {&ml_wayForCarMIiss, &ml_wayForCarMIiss2, &ml_wayForCarMIiss3})
    way->reserve(kWayPoints);
  f_missinCarMix();
  AddClick("ButtonLeftSideRul", this, &c_Second::f_left);
  AddClick("ButtonRightSideRul", this, &c_Second::f_right);
}

void c_Second::OnDestroy() {
  ReleaseRideSound();
}

// A missing ride state counts as over, so code that asks here stops rescheduling itself instead of
// retrying without a ride.
bool c_Second::DriveOver() const {
  const c_MainScr* ride = c_MainScr::instance.get();
  return !ride || ride->GameFinish;
}

// While the ride is finished, rain and coins are switched off again in every frame, so nothing
// that starts late stays on. Taps count only during the ride and while no lane change is under
// way, and only a hit on an object tagged "buttonMenu" has an effect on the drive.
void c_Second::Update() {
  c_MainScr* ride = c_MainScr::instance.get();
  if (!ride)
    return;
  if (ride->GameFinish) {
    fin = true;
    f_rainOff();
    ride->coinsStart = false;
  } else {
    fin = false;
  }
  const RideTap tap = TapThisFrame();
  if (!tap.down || b_carMoov || ride->GameFinish)
    return;
  ray = tap.ray;
  hit = tap.hit;
  if (!hit)
    return;
  const std::string& tag = hit.collider->gameObject().tag;
  if (auto* text = Helpers::Find<engine::Text>("TextTest2"))
    text->text += "\n    " + tag;
  if (tag == "buttonMenu")
    EndEarly();
}

// Resets only the lanes and flags. Routines already running would go on and write to them, so both
// callers also stop all coroutines.
void c_Second::ClearMissions() {
  pos_Mission_car = pos_Mission_car2 = pos_coints = me_positionPlayer::notUse;
  miss1 = miss2 = miss3 = miss4 = missCoins = false;
  b_street1Use = b_street2Use = b_street3Use = false;
}

// Unlike f_endOfGame, this calls f_showReklama and keeps the handles of the mission cars. Setting
// GameFinish makes the next Update take its finished branch.
void c_Second::EndEarly() {
  ClearMissions();
  StopAllCoroutines();
  if (c_MainScr* ride = c_MainScr::instance.get())
    ride->GameFinish = true;
  if (c_global* global = c_global::instance.get())
    global->f_showReklama();
  if (ob_car && pos_center)
    ob_car->transform().set_position(pos_center->transform().position());
  pos_Blue_car = me_positionPlayer::center;
  b_carMoov = false;
}

void c_Second::f_endOfGame() {
  // A lane change stopped below can no longer clear this itself, and Update ignores taps while it
  // is true.
  b_carMoov = false;
  if (ob_car && pos_center)
    ob_car->transform().set_position(pos_center->transform().position());
  pos_Blue_car = me_positionPlayer::center;
  ClearMissions();
  ob_carToMission.reset();
  ob_carToMission2.reset();
  StopAllCoroutines();
  if (c_MainScr* ride = c_MainScr::instance.get())
    ride->GameFinish = true;
}

// Returns a reference, so notUse gets a static empty list rather than a temporary. FillWay then
// rejects that list by its size.
const c_Second::Points& c_Second::RoadPoints(me_positionPlayer lane) const {
  static const Points none;
  switch (lane) {
    case me_positionPlayer::top:
      return ml_topRoadPoints;
    case me_positionPlayer::center:
      return ml_centerRoadPoints;
    case me_positionPlayer::down:
      return ml_downRoadPoints;
    case me_positionPlayer::notUse:
      break;
  }
  return none;
}

// The z coordinate the family's car takes in a lane: 2 for top, 0 for center, -2 for down. notUse
// also gives 0.
float c_Second::LaneDepth(me_positionPlayer lane) {
  switch (lane) {
    case me_positionPlayer::top:
      return 2;
    case me_positionPlayer::down:
      return -2;
    default:
      return 0;
  }
}

// Returns the flag itself, so a caller can set it as well as read it. notUse gets a shared dummy
// that is set back to false on each call, so a value written through it is never read back as an
// occupied lane.
bool& c_Second::LaneOccupied(me_positionPlayer lane) {
  static bool no_lane = false;
  switch (lane) {
    case me_positionPlayer::top:
      return b_street1Use;
    case me_positionPlayer::center:
      return b_street2Use;
    case me_positionPlayer::down:
      return b_street3Use;
    case me_positionPlayer::notUse:
      break;
  }
  no_lane = false;
  return no_lane;
}

// Maps a draw of 0, 1 or 2 to a lane. The numbers are not the enum's own values: draw 0 is center,
// whose value is 2, so a cast would pick another lane.
c_Second::me_positionPlayer c_Second::LaneOfDraw(int r) {
  switch (r) {
    case 0:
      return me_positionPlayer::center;
    case 1:
      return me_positionPlayer::top;
    default:
      return me_positionPlayer::down;
  }
}

// Clears the way first, so after a failure it is empty and Way returns null for its points. Points
// after the fourth are ignored.
bool c_Second::FillWay(Points& way, me_positionPlayer lane) {
  const Points& points = RoadPoints(lane);
  way.clear();
  if (points.size() < kWayPoints) {
    engine::Log::Error("c_Second: a lane has fewer than 4 road points");
    return false;
  }
  way.assign(points.begin(), points.begin() + kWayPoints);
  return true;
}

// Gives null past the end of the way, which lets the missions test a point instead of the list's
// size. The index must not be negative.
engine::Transform* c_Second::Way(const Points& way, int index) const {
  return index < static_cast<int>(way.size()) ? way[index].get() : nullptr;
}

// Called when a mission has ended, so that c_game can send the next one. The call goes to the
// scheduler object, not to this one.
void c_Second::RearmScheduler() {
  if (DriveOver())
    return;
  if (c_game* game = game_scr.get())
    game->Invoke("f_game", 1.5);
}

void c_Second::PlayOnCar(const Object& car, const char* state) {
  if (!car)
    return;
  if (auto* animator = car->GetComponentInChildren<engine::Animator>())
    animator->Play(state);
}

void c_Second::Fright(me_positionPlayer lane_a, me_positionPlayer lane_b) {
  const auto in = [&](me_positionPlayer lane) {
    // An idle mission and the unused second argument are both notUse. Without the first test,
    // Fright(center) would match every idle mission and animate its car.
    return lane != me_positionPlayer::notUse && (lane == lane_a || lane == lane_b);
  };
  if (in(pos_Mission_car))
    PlayOnCar(ob_carToMission, "fright");
  if (in(pos_Mission_car2))
    PlayOnCar(ob_carToMission2, "fright");
}

// Mission cars are moved aside and not destroyed, because the queue holds the same cars several
// times and may draw one again.
void c_Second::ParkAtIdle(const Object& car) {
  if (car && pos_idle)
    car->transform().set_position(pos_idle->transform().position());
}

// Names started with StartCoroutine are listed as Routine, and those called through Invoke as
// Method. The strings used across the mission sections must match these entries.
const engine::NamedMethods* c_Second::namedMethods() const {
  static const engine::NamedMethods methods =
      engine::NamedMethods("c_Second")
          .Routine("f_goToTop", &c_Second::f_goToTop)
          .Routine("f_goToCenter", &c_Second::f_goToCenter)
          .Routine("f_goToDown", &c_Second::f_goToDown)
          .Routine("f_goBack", &c_Second::f_goBack)
          .Method("f_checkAwAy", &c_Second::f_checkAwAy)
          .Method("f_checkAwAy2", &c_Second::f_checkAwAy2)
          .Method("f_checkAwAy3", &c_Second::f_checkAwAy3)
          .Method("f_checkAwAy4", &c_Second::f_checkAwAy4)
          .Routine("f_carMisGoToCenter", &c_Second::f_carMisGoToCenter)
          .Routine("f_checkFreeWay", &c_Second::f_checkFreeWay)
          .Routine("f_carMisGoToOut", &c_Second::f_carMisGoToOut)
          .Routine("f_carMis2GoToB", &c_Second::f_carMis2GoToB)
          .Routine("f_checkFreeWay2", &c_Second::f_checkFreeWay2)
          .Routine("f_carMis2GoToOut", &c_Second::f_carMis2GoToOut)
          .Routine("f_goAWAYmiss3Car", &c_Second::f_goAWAYmiss3Car)
          .Routine("f_misCar2toTOp", &c_Second::f_misCar2toTOp)
          .Routine("f_misCar2toCenter", &c_Second::f_misCar2toCenter)
          .Routine("f_misCar2toDown", &c_Second::f_misCar2toDown)
          .Routine("f_carMisWhithSmokeGTB", &c_Second::f_carMisWhithSmokeGTB)
          .Routine("f_checkFreeWayWsmoke", &c_Second::f_checkFreeWayWsmoke)
          .Routine("f_carMis2WSmoKeGoOuT", &c_Second::f_carMis2WSmoKeGoOuT)
          .Method("f_checkArain", &c_Second::f_checkArain)
          .Method("f_rainOn", &c_Second::f_rainOn)
          .Method("f_rainOff", &c_Second::f_rainOff)
          .Method("f_endOfGame", &c_Second::f_endOfGame);
  return &methods;
}

}  // namespace Bomsel
