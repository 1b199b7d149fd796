// The mission scheduler and the traffic: the code queue and its two chains, the car queue, the
// cars' engines, horns and smoke, and the lane triggers.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>

#include "scenes/car_ride/c_car_signal.h"
#include "scenes/car_ride/c_smoke_for_car.h"
#include "scenes/car_ride/c_street.h"
#include "tests/scenes/car_ride/drive_fixture.h"

namespace Bomsel::CarRideTests {
namespace {

using TrafficTest = DriveTest;

// Fixed seeds make a failing draw repeatable. Twenty of them check the bounds of the length and of
// the codes, not one particular queue.
TEST_F(TrafficTest, TheCodeQueueHoldsFiftyTo142CodesAndOnlyItsFirst40AreRead) {
  for (uint32_t seed = 1; seed <= 20; ++seed) {
    engine::Random::InitState(seed);
    game_->f_getMisiions();
    const auto& queue = game_->ml_nomberOfmission;
    EXPECT_GE(queue.size(), 50u);
    EXPECT_LE(queue.size(), 142u);
    for (int code : queue) {
      EXPECT_GE(code, 0);
      EXPECT_LE(code, 3);
    }
  }
  // The queue holds 60 codes, more than are read, so the return to 0 must come from the limit of
  // 40 and not from the queue's end.
  game_->ml_nomberOfmission.assign(60, c_game::kRain);
  game_->xc = 39;
  ride_->GameFinish = false;
  panel_->roofOpen = true;  // every rain is skipped
  game_->f_game();
  EXPECT_EQ(game_->xc, 0) << "after position 39 comes 0";
}

TEST_F(TrafficTest, ABusyMissionKindRetriesWithTheNextCode) {
  // Position 0 is refused because of the roof, position 1 is the retry, and position 2 is the rain
  // that the last part starts with the roof down.
  game_->ml_nomberOfmission = {c_game::kRain, c_game::kSlowCar, c_game::kRain};
  panel_->roofOpen = true;
  game_->f_game();
  EXPECT_FALSE(second_->miss3) << "no rain while the roof is raised";
  EXPECT_EQ(game_->xc, 1);
  EXPECT_TRUE(game_->IsInvoking("f_game"));
  // 14 frames are 1.4 s, just short of the retry. The fifteenth brings it.
  Tick(14);
  EXPECT_EQ(game_->xc, 1);
  Tick();
  EXPECT_EQ(game_->xc, 2) << "1.5 s later, with the next code";
  // The slow car may have started or may still be waiting for its lane check, depending on the
  // draw, so either one counts as started.
  EXPECT_TRUE(second_->miss2 || second_->IsInvoking("f_checkAwAy2"));

  panel_->roofOpen = false;
  game_->f_game();
  EXPECT_TRUE(second_->miss3);
  EXPECT_TRUE(game_->rain) << "locked for 90 s";
  EXPECT_TRUE(game_->IsInvoking("f_rain"));
}

TEST_F(TrafficTest, TheSecondChainStartsAnOncomingCarOrElseASlowOne) {
  second_->miss1 = true;
  second_->miss4 = true;
  game_->f_game2();
  EXPECT_TRUE(game_->IsInvoking("f_game2")) << "both slots busy: again 3 s later";
  // The pending retry is dropped, so the checks below see only what the direct calls do.
  game_->CancelInvoke();
  // Only the oncoming car's slot, miss1, is still taken now, which leaves the slow car as the
  // choice.
  second_->miss4 = false;
  second_->pos_coints = Lane::down;
  game_->f_game2();
  EXPECT_TRUE(second_->miss2 || second_->IsInvoking("f_checkAwAy2"));
  ride_->GameFinish = true;
  // With its slot free again, only GameFinish can hold the oncoming car back.
  second_->miss1 = false;
  // A lane check may already be pending, so the test compares before and after and does not expect
  // false.
  const bool before = second_->IsInvoking("f_checkAwAy");
  game_->f_game2();
  EXPECT_EQ(second_->IsInvoking("f_checkAwAy"), before) << "nothing once the drive is over";
  EXPECT_FALSE(second_->miss1);
}

TEST_F(TrafficTest, TheCarQueueDrawsFiftyOfTheThirteenAndSkipsTheOtherMissionsCar) {
  // The queue repeats cars, so membership is checked against the set of cars and not by position.
  const std::set<engine::GameObject*> cars = [&] {
    std::set<engine::GameObject*> all;
    for (const auto& car : second_->ml_missionCars)
      all.insert(car.get());
    return all;
  }();
  for (const auto& car : second_->ml_missionOneCars)
    EXPECT_TRUE(cars.count(car.get()));
  // The other mission plays the next car of the queue: the draw moves on to the one after.
  second_->nomberCar = 5;
  // The next draw would be position 5, which is the car already on the road, so it has to go on to
  // position 6.
  second_->ob_carToMission = second_->ml_missionOneCars[5];
  StartSlowCar(Lane::center);
  EXPECT_NE(second_->ob_carToMission2.get(), second_->ob_carToMission.get());
  // Two draws make at least 7. It can be more, because position 6 may hold the same car again and
  // be skipped too.
  EXPECT_GE(second_->nomberCar, 7);
  // Position 44 is the last one drawn.
  second_->f_endOfGame();
  // The drive must count as running again before another mission is started.
  ride_->GameFinish = false;
  // The queue is longer than this, yet the position goes from 44 back to 0, so the cars after 44
  // are not reached.
  second_->nomberCar = 44;
  StartSlowCar(Lane::center);
  EXPECT_EQ(second_->ob_carToMission2.get(), second_->ml_missionOneCars[44].get());
  EXPECT_EQ(second_->nomberCar, 0);
}

TEST_F(TrafficTest, AMissionCarsEngineLoopsWhileItPlaysAndItsHornFollowsItsKind) {
  engine::GameObject* car = second_->ml_missionCars[0].get();
  // The script sits on the car's first child, while the sound sources are on the car that ob_car
  // names.
  auto* signal = car->transform().GetChild(0)->gameObject().AddComponent<c_carSignal>();
  signal->ob_car = car;
  signal->scnd_scr = second_;
  signal->sound_car = car->AddComponent<engine::AudioSource>();
  signal->sound_car->set_clip(Clip("engine"));
  const char* kinds[] = {"bus", "mail", "police", "traveler", "racing"};
  // The two arrays run in step: the horn at an index belongs to the tag at the same index.
  c_carSignal::Source* horns[] = {&signal->audBusFafa, &signal->audMailFafa, &signal->audPolicFafa,
                                  &signal->audTravFafa, &signal->audRacFafa};
  for (size_t i = 0; i < 5; ++i) {
    *horns[i] = car->AddComponent<engine::AudioSource>();
    (*horns[i])->set_clip(Clip(std::string("horn ") + kinds[i]));
  }
  Tick();
  EXPECT_FALSE(signal->sound_car->isPlaying());
  // Being the car of a mission is what starts the engine. In the frame before, the same car was
  // silent.
  second_->ob_carToMission = car;
  Tick();
  EXPECT_TRUE(signal->key);
  EXPECT_TRUE(signal->sound_car->isPlaying());
  EXPECT_TRUE(signal->sound_car->loop);
  for (size_t i = 0; i < 5; ++i) {
    car->tag = kinds[i];
    // In spite of its name the method serves all the kinds and picks the horn by the car's tag at
    // the time of the call.
    signal->f_busFafa();
    EXPECT_TRUE((*horns[i])->isPlaying()) << kinds[i];
  }
  car->tag = "tractor";
  signal->f_busFafa();  // plays nothing
  second_->fin = true;
  ride_->GameFinish = true;
  Tick();
  EXPECT_FALSE(signal->key);
  EXPECT_FALSE(signal->sound_car->isPlaying());
  // The loop flag is taken back as well, not just the sound stopped.
  EXPECT_FALSE(signal->sound_car->loop);
}

// A hidden smoke with its animator, under `car`.
engine::GameObject* MakeSmoke(engine::GameObject& car) {
  engine::GameObject* smoke = engine::GameObject::Create("smoke");
  smoke->transform().SetParent(&car.transform());
  smoke->AddComponent<engine::Animator>()->SetController("CarRide/Smoke");
  // The smoke is hidden only after its animator is set up, so a test sees it shown only if
  // something switches it on.
  smoke->SetActive(false);
  return smoke;
}

std::string SmokeState(const engine::GameObject& smoke) {
  return smoke.GetComponent<engine::Animator>()->currentStateName();
}

TEST_F(TrafficTest, TheSmokeShowsOnTheSmokingCarAndTheCarsParkWhenTheDriveIsOver) {
  engine::GameObject* car = second_->ml_missionCars[3].get();
  engine::GameObject* smoke = MakeSmoke(*car);
  auto* smoking = car->AddComponent<c_smokeForCar>();
  smoking->ob_car = car;
  smoking->ob_smoke = smoke;
  smoking->scnd_scr = second_;
  // The smoke needs both: this car in the slow car's slot and the smoked flag raised.
  second_->ob_carToMission2 = car;
  ride_->smoked = true;
  Tick();
  EXPECT_TRUE(smoke->activeSelf());
  EXPECT_EQ(smoke->GetComponent<engine::Animator>()->currentStateName(), "smoke");
  ride_->smoked = false;
  Tick();
  EXPECT_FALSE(smoke->activeSelf());
  ride_->GameFinish = true;
  Tick();
  // The end of the drive sends the car to its parking place and back to idle, though no one
  // cleared the mission slot here.
  EXPECT_EQ(car->transform().position(), (engine::Vector3{-30, 0, 0}));
  EXPECT_EQ(StateOf(car), "idle");
}

// The smoke off the smoking car is known hidden and stopped from frame to frame, as long as
// nothing is switched, made or destroyed: whatever changes it is undone at the next frame.
TEST_F(TrafficTest, TheSmokeOffTheSmokingCarIsHiddenAndStoppedAgainWhateverChangedIt) {
  engine::GameObject* car = second_->ml_missionCars[4].get();
  using Smoke = engine::GameObject;
  const struct {
    const char* change;
    // `other` is a smoke shown and smoking from the start, that the script does not know yet.
    void (*make)(Smoke& smoke, Smoke& other, c_smokeForCar& smoking);
  } cases[] = {
      {"shown", [](Smoke& smoke, Smoke&, c_smokeForCar&) { smoke.SetActive(true); }},
      {"shown, smoking and hidden",
       [](Smoke& smoke, Smoke&, c_smokeForCar&) {
         smoke.SetActive(true);
         // The state is changed while the smoke is shown, and then it is hidden again. The script
         // therefore cannot rely on the hidden switch alone: the animator is still in "smoke".
         smoke.GetComponent<engine::Animator>()->Play("smoke");
         smoke.SetActive(false);
       }},
      {"another smoke",
       [](Smoke&, Smoke& other, c_smokeForCar& smoking) { smoking.ob_smoke = &other; }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.change);
    Smoke* smoke = MakeSmoke(*car);
    Smoke* other = MakeSmoke(*car);
    other->SetActive(true);
    other->GetComponent<engine::Animator>()->Play("smoke");
    auto* smoking = car->AddComponent<c_smokeForCar>();
    smoking->ob_car = car;
    smoking->ob_smoke = smoke;
    smoking->scnd_scr = second_;
    // The script first settles on its smoke, so the change hits a state it already takes as known.
    Tick(2);
    c.make(*smoke, *other, *smoking);
    Tick();
    // The smoke is read from the script again, because the last case has exchanged it.
    const Smoke& now = *smoking->ob_smoke;
    EXPECT_FALSE(now.activeSelf());
    EXPECT_EQ(SmokeState(now), "stop");
    engine::Destroy(smoking);
    engine::Destroy(smoke);
    engine::Destroy(other);
    // Destroyed objects go with the frame, so this one keeps the next case from starting with two
    // scripts on the car.
    Tick();
  }
}

// The parked car idles in the animator it has now: a new body's, once the old one is gone.
TEST_F(TrafficTest, AParkedCarIdlesInTheAnimatorOfItsBodyOfTheMoment) {
  engine::GameObject* car = second_->ml_missionCars[5].get();
  auto* smoking = car->AddComponent<c_smokeForCar>();
  smoking->ob_car = car;
  smoking->ob_smoke = MakeSmoke(*car);
  smoking->scnd_scr = second_;
  ride_->GameFinish = true;
  Tick(2);
  EXPECT_EQ(StateOf(car), "idle");
  // The old body must be gone within this frame, or its animator could still be found before the
  // new one. The smoke was added after the body, so child 0 is the body.
  engine::DestroyImmediate(&car->transform().GetChild(0)->gameObject());
  engine::GameObject* body = engine::GameObject::Create("body");
  body->transform().SetParent(&car->transform(), false);
  auto* animator = body->AddComponent<engine::Animator>();
  animator->SetController("CarRide/MissionCar");
  // The new animator starts in another state, so "idle" can only come from the script.
  animator->Play("signal");
  Tick();
  EXPECT_EQ(animator->currentStateName(), "idle");
}

TEST_F(TrafficTest, ACarCrossingBothTriggersOfALaneMarksItOccupiedThenFree) {
  const auto trigger = [&](const char* name, float x) {
    engine::GameObject* object = MakeBox(name, {x, 0.45f, 0}, {}, {0.2f, 0.1f, 0.5f});
    object->GetComponent<engine::BoxCollider>()->isTrigger = true;
    auto* street = object->AddComponent<c_street>();
    // The script gets its own object, whose name tells the lane and which of the two triggers it
    // is.
    street->poin = object;
    street->scnd_scr = second_;
  };
  trigger("center_B", 8);
  trigger("center_center", -6);
  engine::GameObject* car = second_->ml_missionCars[1].get();
  car->transform().set_position({12, 0, 0});
  Tick();
  const auto drive_to = [&](float x) {
    // Half a unit a frame takes the car through a trigger and not past it. From 12 to 2 needs 20
    // steps and from 2 to -9 needs 22, so the bound of 40 only stops a car that does not move.
    for (int i = 0; i < 40 && car->transform().position().x > x; ++i) {
      car->transform().set_position(car->transform().position() + engine::Vector3{-0.5f, 0, 0});
      Tick();
    }
  };
  // x = 2 lies between the triggers at 8 and -6: the first has been crossed, the second not yet.
  drive_to(2);
  EXPECT_TRUE(second_->b_street2Use);
  EXPECT_FALSE(second_->b_street1Use);
  drive_to(-9);
  EXPECT_FALSE(second_->b_street2Use);

  // While the slow car changes lanes, only its own object counts.
  second_->b_carChengeStreet = true;
  // Car 1 drives while car 2 is the one changing lanes, so the trigger has to ignore car 1.
  second_->ob_carToMission2 = second_->ml_missionCars[2];
  car->transform().set_position({12, 0, 0});
  Tick();
  drive_to(2);
  EXPECT_FALSE(second_->b_street2Use);
}

}  // namespace
}  // namespace Bomsel::CarRideTests
