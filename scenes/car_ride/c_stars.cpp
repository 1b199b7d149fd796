/*
 * Shows three stars for a mission car, takes them down as checks fail and pays those left into
 * resultGame. Each frame Update matches its car against the mission slots of c_Second and acts on
 * the counters and flags of c_MainScr: -1 lays the stars out, 1 and 2 hide one each, 3 hides all.
 * A won mission starts the three flights, and f_goStar1 does the paying. Update also writes to
 * those shared counters and flags, so that an event it has handled does not repeat on the next
 * frame.
 */
#include "scenes/car_ride/c_stars.h"

#include "engine/objects/named_methods.h"
#include "scenes/car_ride/c_main_scr.h"
#include "scenes/car_ride/c_second.h"
#include "scenes/car_ride/road_motion.h"

namespace Bomsel {
namespace {

constexpr float kFlightSpeed = 5;

bool Shown(const engine::Handle<engine::GameObject>& star) {
  return star && star->activeSelf();
}

void Hide(const engine::Handle<engine::GameObject>& star) {
  if (star)
    star->SetActive(false);
}

// A missing star reads as 0, the same as one still in its row.
float LocalY(const engine::Handle<engine::GameObject>& star) {
  return star ? star->transform().localPosition.y.get() : 0;
}

float LocalZ(const engine::Handle<engine::GameObject>& star) {
  return star ? star->transform().localPosition.z.get() : 0;
}

}  // namespace

// Stars are lost from the first onwards, so only those patterns score: first hidden and the others
// shown gives 2, while second hidden alone gives 0.
int c_stars::Points(bool first, bool second, bool third) {
  if (first && second && third)
    return 3;
  if (!first && second && third)
    return 2;
  if (!first && !second && third)
    return 1;
  return 0;
}

void c_stars::f_starPref() {
  const engine::Handle<engine::GameObject>* stars[] = {&star1, &star2, &star3};
  float x = -1;
  for (const auto* star : stars) {
    if (*star) {
      (*star)->SetActive(true);
      (*star)->transform().localPosition = {x, 0, 0};
    }
    // The place advances even for a missing star, so the others keep theirs at -1, 0 and 1.
    x += 1;
  }
  starsDue = false;
}

void c_stars::HideAll() {
  Hide(star1);
  Hide(star2);
  Hide(star3);
}

void c_stars::StartFlights() {
  StartCoroutine("f_goStar1");
  StartCoroutine("f_goStar2");
  StartCoroutine("f_goStar3");
}

void c_stars::Update() {
  c_MainScr* ride = c_MainScr::instance.get();
  const c_Second* second = sec_scr.get();
  if (!ride || !second || ride->GameFinish)
    return;
  // Most frames the car plays no mission and the rain was not won: nothing happens, whether the
  // car lives or not, so it is looked up only after.
  const engine::ObjectId car = ob_car.id();
  if (second->ob_carToMission.id() != car &&
      !(second->ob_carToMission2.id() == car && (second->miss2 || second->miss4)) &&
      !ride->missComplet3)
    return;
  if (!ob_car)
    return;
  // The car is alive, so a slot names it exactly when it holds its identity: no lookup needed.
  if (second->ob_carToMission.id() == ob_car.id()) {
    switch (ride->chekWayMiss1) {
      case -1:
        // The count can stay at -1 for many frames; this test keeps the stars from being laid out
        // again on each of them.
        if (starsDue || !Shown(star1))
          f_starPref();
        break;
      case 1:
        Hide(star1);
        starsDue = true;
        break;
      case 2:
        Hide(star2);
        break;
      case 3:
        if (second->miss1 && LocalZ(star3) == 0) {
          starsDue = true;
          // No case answers 6, so the stars are taken down once and not on every frame.
          ride->chekWayMiss1 = 6;
          HideAll();
        }
        break;
    }
    if (ride->missComplet1) {
      ride->missComplet1 = false;
      StartFlights();
    }
  }
  if (second->ob_carToMission2.id() == ob_car.id() && (second->miss2 || second->miss4)) {
    switch (second->miss2 ? ride->chekWayMiss2 : ride->chekWayMiss4) {
      case -1:
        if (starsDue || LocalY(star1) != 0)
          f_starPref();
        break;
      case 1:
        starsDue = true;
        Hide(star1);
        break;
      case 2:
        Hide(star2);
        break;
      case 3:
        ride->chekWayMiss2 = ride->chekWayMiss4 = 6;
        starsDue = true;
        HideAll();
        break;
    }
    if ((ride->missComplet2 && second->miss2) || (ride->missComplet4 && second->miss4)) {
      ride->missComplet2 = ride->missComplet4 = false;
      ride->chekWayMiss2 = ride->chekWayMiss4 = 0;
      // The flags and counters are reset either way, but the flights start only if star1 is still
      // at its row's height, not moved off it by an earlier flight.
      if (LocalY(star1) == 0)
        StartFlights();
    }
  }
  if (ride->missComplet3) {
    ride->resultGame += 1;
    // The flag is shared through c_MainScr, so the first c_stars to see it takes the point and the
    // others find it cleared.
    ride->missComplet3 = false;
  }
}

// The star is passed by value and the car copied, so the flight keeps to the same pair across its
// waits even if the fields change.
engine::Routine c_stars::FlyIntoCar(engine::Handle<engine::GameObject> star) {
  const engine::Handle<engine::GameObject> car = ob_car;
  if (!star || !car)
    co_return;
  co_yield DriveTo(&star->transform(), &car->transform(), kFlightSpeed);
  if (!star || !car)
    co_return;
  star->transform().set_position(car->transform().position());
  star->SetActive(false);
}

engine::Routine c_stars::f_goStar1() {
  // Counted before the first wait, while the stars have not yet been hidden by their flights: all
  // three shown adds 3, star1 lost adds 2.
  if (c_MainScr* ride = c_MainScr::instance.get())
    ride->resultGame += Points(Shown(star1), Shown(star2), Shown(star3));
  co_yield FlyIntoCar(star1);
}

engine::Routine c_stars::f_goStar2() {
  co_yield FlyIntoCar(star2);
}

engine::Routine c_stars::f_goStar3() {
  co_yield FlyIntoCar(star3);
}

const engine::NamedMethods* c_stars::namedMethods() const {
  static const engine::NamedMethods methods = engine::NamedMethods("c_stars")
                                                  .Method("f_starPref", &c_stars::f_starPref)
                                                  .Routine("f_goStar1", &c_stars::f_goStar1)
                                                  .Routine("f_goStar2", &c_stars::f_goStar2)
                                                  .Routine("f_goStar3", &c_stars::f_goStar3);
  return &methods;
}

}  // namespace Bomsel
