// A small drive for the drive controller's rules: the three lanes with their road points and
// markers, the family's car, thirteen mission cars with their animators, the dashboard (its
// flags set by the tests), the rain, the wheel and the drive's sources, wired to a c_Second. The
// scheduler is there but switched off, with a code queue of the test's own, so nothing starts a
// mission the test did not.
//
//   class SlowCarTest : public DriveTest {};
//   TEST_F(SlowCarTest, ...) { StartSlowCar(Lane::center); Tick(65); ... }
#pragma once

#include <string>
#include <vector>

#include "engine/animation/animator.h"
#include "scenes/car_ride/c_game.h"
#include "scenes/car_ride/c_paenl.h"
#include "scenes/car_ride/c_second.h"
#include "tests/scenes/car_ride/car_ride_fixture.h"

namespace Bomsel::CarRideTests {

using Lane = c_Second::me_positionPlayer;

class DriveTest : public CarRideTest {
 protected:
  static constexpr float kPointX[] = {-14, -1, 14, 1};

  DriveTest() {
    MakeCamera();
    sound_ = MakeVoices();
    global_ = MakeGlobal();
    ride_ = MakeRide();
    second_ = engine::GameObject::Create("Drive")->AddComponent<c_Second>();
    panel_ = engine::GameObject::Create("Dashboard")->AddComponent<c_paenl>();
    game_ = engine::GameObject::Create("Scheduler")->AddComponent<c_game>();
    game_->set_enabled(false);
    game_->second_scr = second_;
    game_->pan_scr = panel_;
    second_->panel_scr = panel_;
    second_->game_scr = game_;
    const struct {
      Lane lane;
      float y, z;
      const char* name;
    } lanes[] = {{Lane::top, 1.3f, 2, "pos_top"},
                 {Lane::center, 0, 0, "pos_center"},
                 {Lane::down, -1.3f, -2, "pos_down"}};
    for (const auto& lane : lanes) {
      for (float x : kPointX) {
        engine::GameObject* point = engine::GameObject::Create("point");
        point->transform().localPosition = {x, lane.y, lane.z};
        PointsOf(lane.lane).push_back(&point->transform());
      }
      engine::GameObject* marker = engine::GameObject::Create(lane.name);
      marker->transform().localPosition = {4, lane.y, lane.z};
      Marker(lane.lane) = marker;
    }
    engine::GameObject* idle = engine::GameObject::Create("pos_idle");
    idle->transform().localPosition = {-30, -10, 10};
    second_->pos_idle = idle;
    car_ = MakeBox("car", {4, 0, 0}, {}, {2.4f, 1.1f, 1});
    second_->ob_car = car_;
    for (int i = 0; i < 13; ++i) {
      engine::GameObject* car =
          MakeBox(std::string("m").append(std::to_string(i)), {-30, -10, 10}, "bus", {2.2f, 1, 1});
      engine::GameObject* body = engine::GameObject::Create("body");
      body->transform().SetParent(&car->transform(), false);
      body->AddComponent<engine::Animator>()->SetController("CarRide/MissionCar");
      second_->ml_missionCars.push_back(car);
    }
    engine::GameObject* rain = engine::GameObject::Create("rain");
    rain->AddComponent<engine::Animator>()->SetController("CarRide/Rain");
    rain->SetActive(false);
    second_->ob_rain = rain;
    engine::GameObject* wheel = engine::GameObject::Create("ruder");
    second_->animRuder = wheel->AddComponent<engine::Animator>();
    second_->animRuder->SetController("CarRide/Wheel");
    engine::GameObject* sounds = engine::GameObject::Create("DriveSounds");
    for (c_Second::Source* source : {&second_->aud_rain, &second_->aud_starDell, &second_->aud_mis1,
                                     &second_->aud_mis2, &second_->aud_mis4, &second_->aud_rain1}) {
      *source = sounds->AddComponent<engine::AudioSource>();
    }
    second_->aud_starDell->set_clip(Clip("star lost", 0.5));
    second_->aud_rain->set_clip(Clip("rain"));
    Tick();
  }

  c_Second::Points& PointsOf(Lane lane) {
    return lane == Lane::top    ? second_->ml_topRoadPoints
           : lane == Lane::down ? second_->ml_downRoadPoints
                                : second_->ml_centerRoadPoints;
  }
  c_Second::Object& Marker(Lane lane) {
    return lane == Lane::top    ? second_->pos_top
           : lane == Lane::down ? second_->pos_down
                                : second_->pos_center;
  }
  engine::Vector3 Point(Lane lane, int index) { return PointsOf(lane)[index]->position(); }
  engine::Vector3 CarAt() { return car_->transform().position(); }

  // Puts the family's car in a lane at once.
  void PutFamily(Lane lane) {
    second_->pos_Blue_car = lane;
    car_->transform().set_position(Marker(lane)->transform().position());
  }
  // Starts a slow or a smoking car in `lane`, as its lane choice would.
  void StartSlowCar(Lane lane, bool smoking = false) {
    second_->pos_Mission_car2 = lane;
    second_->ml_wayForCarMIiss2 = {PointsOf(lane).begin(), PointsOf(lane).end()};
    if (smoking)
      second_->f_carMissionWSmoke();
    else
      second_->f_carMission2();
  }
  void StartOncomingCar(Lane lane) {
    second_->pos_Mission_car = lane;
    second_->ml_wayForCarMIiss = {PointsOf(lane).begin(), PointsOf(lane).end()};
    second_->f_carMission();
  }
  static std::string StateOf(const c_Second::Object& car) {
    if (!car)
      return "(none)";
    const auto* animator = car->GetComponentInChildren<engine::Animator>();
    return animator ? animator->currentStateName() : "(none)";
  }
  int StarSounds() { return engine_.audio().clipHistory().TimesBegun("star lost"); }

  C_Sound* sound_ = nullptr;
  c_global* global_ = nullptr;
  c_MainScr* ride_ = nullptr;
  c_Second* second_ = nullptr;
  c_paenl* panel_ = nullptr;
  c_game* game_ = nullptr;
  engine::GameObject* car_ = nullptr;
};

}  // namespace Bomsel::CarRideTests
