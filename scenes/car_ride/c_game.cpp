/*
 * Chooses which mission the drive starts next and hands it to c_Second. f_game walks through a
 * random queue with the cursor xc, while f_game2 ignores the queue and tries the oncoming car,
 * then the slow one. Both look at the mission flags of c_Second first and call themselves again
 * later when the kind is busy. Once the drive is over, or c_Second is gone, they return without a
 * new call, which ends that chain.
 */
#include "scenes/car_ride/c_game.h"

#include "engine/log.h"
#include "engine/math/random.h"
#include "engine/objects/named_methods.h"
#include "scenes/car_ride/c_main_scr.h"
#include "scenes/car_ride/c_paenl.h"
#include "scenes/car_ride/c_second.h"

namespace Bomsel {
namespace {

constexpr int kDraws = 50;
constexpr int kLastUsedPosition = 39;
constexpr double kRetrySeconds = 1.5;
constexpr double kSecondChainRetrySeconds = 3;
constexpr double kRainLockSeconds = 90;

}  // namespace

void c_game::Start() {
  Invoke("f_game", 3);
  Invoke("f_game2", 10);
  f_getMisiions();
}

bool c_game::DriveOver() const {
  const c_MainScr* ride = c_MainScr::instance.get();
  // A missing ride state counts as a finished drive, so callers need no null check of their own.
  return !ride || ride->GameFinish;
}

void c_game::f_getMisiions() {
  std::vector<int>& queue = ml_nomberOfmission;
  queue.clear();
  for (int index = 0; index < kDraws; ++index) {
    queue.push_back(engine::Random::Range(0, 4));
    if (index < 4 || queue[index] != queue[index - 1])
      continue;
    // Inserting moves the repeated code back: 2, 2 with a fresh 1 becomes 2, 1, 2. The second
    // insert may match its neighbour too, so repeats become rarer but are not ruled out. The queue
    // ends with at least 50 codes, which covers the cursor's range of 0 to 39.
    queue.insert(queue.begin() + index, engine::Random::Range(0, 4));
    if (queue[index] == queue[index - 1])
      queue.insert(queue.begin() + index, engine::Random::Range(0, 4));
  }
}

void c_game::f_game() {
  c_Second* second = second_scr.get();
  if (DriveOver() || !second)
    return;
  if (ml_nomberOfmission.size() <= static_cast<size_t>(xc)) {
    engine::Log::Error("c_game: the mission queue is shorter than its cursor");
    return;
  }
  nomberOfGame = ml_nomberOfmission[static_cast<size_t>(xc)];
  // The cursor moves before the mission is tried, so a retry takes the next code instead of
  // waiting on the busy one. After position 39 it returns to 0, and later entries are not used.
  xc = xc >= kLastUsedPosition ? 0 : xc + 1;
  switch (nomberOfGame) {
    case kRain: {
      const c_paenl* panel = pan_scr.get();
      if ((panel && panel->roofOpen) || second->miss3 || second->miss4 || rain) {
        Invoke("f_game", kRetrySeconds);
        return;
      }
      rain = true;
      second->f_rainOn();
      // This call only clears the rain lock after 90 s; it does not end the rain mission.
      Invoke("f_rain", kRainLockSeconds);
      return;
    }
    case kOncomingCar:
      if (second->miss1)
        Invoke("f_game", kRetrySeconds);
      else
        second->f_checkAwAy();
      return;
    case kSlowCar:
      if (second->miss2)
        Invoke("f_game", kRetrySeconds);
      else
        second->f_checkAwAy2();
      return;
    case kSmokingCar:
      if (second->miss2 || second->miss4)
        Invoke("f_game", kRetrySeconds);
      else
        second->f_checkAwAy4();
      return;
  }
}

void c_game::f_game2() {
  c_Second* second = second_scr.get();
  if (DriveOver() || !second)
    return;
  // The slow car is considered only while an oncoming one is busy, and it also waits for miss4.
  if (!second->miss1)
    second->f_checkAwAy();
  else if (second->miss2 || second->miss4)
    Invoke("f_game2", kSecondChainRetrySeconds);
  else
    second->f_checkAwAy2();
}

const engine::NamedMethods* c_game::namedMethods() const {
  static const engine::NamedMethods methods = engine::NamedMethods("c_game")
                                                  .Method("f_game", &c_game::f_game)
                                                  .Method("f_game2", &c_game::f_game2)
                                                  .Method("f_rain", &c_game::f_rain)
                                                  .Method("f_coinsGame", &c_game::f_coinsGame)
                                                  .Method("f_getMisiions", &c_game::f_getMisiions);
  return &methods;
}

}  // namespace Bomsel
