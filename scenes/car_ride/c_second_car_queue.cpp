// c_Second: the queue of 50 mission cars drawn from the scene's 13, filled on the drive's first
// frame; a car rarely repeats one of the two before it.
#include <string>

#include "engine/log.h"
#include "engine/math/random.h"
#include "scenes/car_ride/c_second.h"

namespace Bomsel {
namespace {

constexpr int kQueueLength = 50;
constexpr size_t kSceneCars = 13;

}  // namespace

void c_Second::f_missinCarMix() {
  ml_missionOneCars.clear();
  if (ml_missionCars.size() != kSceneCars) {
    engine::Log::Error("c_Second: the drive needs " + std::to_string(kSceneCars) +
                       " mission cars, it has " + std::to_string(ml_missionCars.size()));
    if (ml_missionCars.empty())
      return;
  }
  const int cars = static_cast<int>(ml_missionCars.size());
  auto draw = [&] { return ml_missionCars[engine::Random::Range(0, cars)]; };
  auto redraw_front = [&] {
    ml_missionOneCars.erase(ml_missionOneCars.begin());
    ml_missionOneCars.insert(ml_missionOneCars.begin(), draw());
  };
  for (int i = 0; i < kQueueLength; ++i) {
    ml_missionOneCars.insert(ml_missionOneCars.begin(), draw());
    if (i < 2)
      continue;
    const auto& queue = ml_missionOneCars;
    if (queue[0] == queue[1] || queue[0] == queue[2]) {
      redraw_front();
      if (queue[0] == queue[1])
        redraw_front();
      else if (queue[0] == queue[2])
        redraw_front();
    }
  }
}

}  // namespace Bomsel
