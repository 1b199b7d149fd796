// The drive's controller: the family's car on a three-lane road, steered one lane up or down, and
// the missions the scheduler (c_game) sends at it, each a car or the rain with its checks.
//
// Missions: an oncoming car (get out of its lane), a slow car ahead (leave its lane or sound the
// horn), a smoking car ahead (raise the window) and rain (raise the roof); a coin row (the coin
// lane choice is here, the row is c_bonusCoins). Misses count in the ride state (c_MainScr); the
// stars (c_stars) turn them into points. Every routine is started and stopped by its method name,
// so stopping a name stops all its runs; every timed call is a call by name in game time.
// Sections: c_second.cpp (lifecycle, taps, the end), c_second_lanes.cpp (steering, lane changes
// and the pull-back), c_second_oncoming.cpp, c_second_slow_car.cpp, c_second_smoking_car.cpp,
// c_second_rain.cpp and c_second_coins.cpp (the missions).
//
//   second->f_checkAwAy();     // the scheduler sends an oncoming car
//   second->f_endOfGame();     // the clock's end
#pragma once

#include <vector>

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/math/ray.h"
#include "engine/objects/component.h"
#include "engine/objects/game_object.h"
#include "engine/objects/object.h"
#include "engine/objects/transform.h"
#include "engine/physics/physics.h"
#include "engine/time/routine.h"

namespace Bomsel {

class c_paenl;
class c_game;
class c_MainScr;

class c_Second : public engine::Component {
 public:
  enum class me_positionPlayer { top = 0, down = 1, center = 2, notUse = 3 };
  using Points = std::vector<engine::Handle<engine::Transform>>;
  using Object = engine::Handle<engine::GameObject>;
  using Source = engine::Handle<engine::AudioSource>;

  me_positionPlayer pos_Blue_car = me_positionPlayer::center;
  me_positionPlayer pos_Mission_car = me_positionPlayer::notUse;
  me_positionPlayer pos_Mission_car2 = me_positionPlayer::notUse;
  me_positionPlayer pos_coints = me_positionPlayer::notUse;
  engine::Ray ray;
  engine::RaycastHit hit;
  Object pos_center, pos_top, pos_down;
  Object ob_car;
  Object ob_carToMission, ob_carToMission2;
  Points ml_topRoadPoints, ml_centerRoadPoints, ml_downRoadPoints;
  Points ml_wayForCarMIiss, ml_wayForCarMIiss2, ml_wayForCarMIiss3;
  engine::Handle<engine::Animator> animRuder;
  Object ob_rain;
  std::vector<Object> ml_missionCars;
  std::vector<Object> ml_missionOneCars;
  engine::Handle<c_paenl> panel_scr;
  engine::Handle<c_game> game_scr;
  bool miss1 = false, miss2 = false, miss3 = false, miss4 = false;
  bool missCoins = false;
  bool b_street1Use = false, b_street2Use = false, b_street3Use = false;
  bool b_carChengeStreet = false;
  Object pos_idle;
  bool b_carMoov = false;
  int nomberCar = 0;
  Source aud_rain, aud_starDell, aud_mis1, aud_mis2, aud_mis4, aud_rain1;
  bool fin = false;

  // The steering buttons' handlers.
  void f_left();
  void f_right();
  engine::Routine f_goToTop();
  engine::Routine f_goToCenter();
  engine::Routine f_goToDown();
  engine::Routine f_goBack();

  // Lane choices, sent by the scheduler or retried after a conflict.
  void f_checkAwAy();
  void f_checkAwAy2();
  void f_checkAwAy4();
  void f_checkAwAy3();

  void f_carMission();
  engine::Routine f_carMisGoToCenter();
  engine::Routine f_checkFreeWay();
  engine::Routine f_carMisGoToOut();

  void f_carMission2();
  engine::Routine f_carMis2GoToB();
  engine::Routine f_checkFreeWay2();
  engine::Routine f_carMis2GoToOut();
  engine::Routine f_goAWAYmiss3Car();
  engine::Routine f_misCar2toTOp();
  engine::Routine f_misCar2toCenter();
  engine::Routine f_misCar2toDown();

  void f_carMissionWSmoke();
  engine::Routine f_carMisWhithSmokeGTB();
  engine::Routine f_checkFreeWayWsmoke();
  engine::Routine f_carMis2WSmoKeGoOuT();

  void f_rainOn();
  void f_checkArain();
  void f_rainOff();

  // The scheduler fills the car queue (c_game's part of the drive).
  void f_missinCarMix();
  // The clock's end of the drive.
  void f_endOfGame();

  // The road points of a lane, and its depth; the lane of a road point list.
  const Points& RoadPoints(me_positionPlayer lane) const;
  static float LaneDepth(me_positionPlayer lane);
  bool& LaneOccupied(me_positionPlayer lane);

  const engine::NamedMethods* namedMethods() const override;

 protected:
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  // The drive's end by the menu button.
  void EndEarly();
  void StopLaneChanges();
  const Object& LaneMarker(me_positionPlayer lane) const;
  // Shared by the three lane changes and the three slow-car moves.
  engine::Routine GoToLane(me_positionPlayer lane);
  engine::Routine SlowCarToLane(me_positionPlayer lane, const char* own_name);
  // The slow and smoking car's shared lane choice; true when the mission may start. A conflict
  // calls `retry` again after 1 s.
  bool ChooseSlowCarLane(const char* retry);
  // The first of top, center and down that is not the family's lane nor marked occupied; notUse
  // when there is none.
  me_positionPlayer FreeLaneForSlowCar();
  // The next car of the queue that is not the other mission's car.
  engine::GameObject* DrawMissionCar(const Object& other);
  // Calls the scheduler's f_game after 1.5 s unless the drive is over.
  void RearmScheduler();
  // Plays "fright" on the child animator of each mission car in one of the lanes.
  void Fright(me_positionPlayer lane_a, me_positionPlayer lane_b = me_positionPlayer::notUse);
  // Plays `state` on the child animator of a car.
  static void PlayOnCar(const Object& car, const char* state);
  void ParkAtIdle(const Object& car);
  bool DriveOver() const;
  engine::Transform* Way(const Points& way, int index) const;
  // Fills a way list with a lane's points 0 to 3; false when the lane lacks them (logged).
  bool FillWay(Points& way, me_positionPlayer lane);
  static me_positionPlayer LaneOfDraw(int r);
  void ClearMissions();
};

}  // namespace Bomsel
