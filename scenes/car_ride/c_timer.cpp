/*
 * Runs the drive's clock as a chain of one-second delayed calls: f_time decides whether to go on,
 * f_radial counts the tick, turns the hand and asks f_time again. The count and the end flag live
 * in c_MainScr, so other code can end the drive by setting GameFinish.
 */
#include "scenes/car_ride/c_timer.h"

#include "engine/objects/named_methods.h"
#include "scenes/car_ride/c_main_scr.h"
#include "scenes/car_ride/c_second.h"
#include "story/toolkit/static_params.h"

namespace Bomsel {

void c_timer::Awake() {
  instance = this;
}

void c_timer::Start() {
  if (c_MainScr* ride = c_MainScr::instance.get())
    ride->GameFinish = false;
  f_time();
  if (strelka && startPosStrelka)
    startPosStrelka->localEulerAngles = strelka->localEulerAngles;
}

void c_timer::f_time() {
  c_MainScr* ride = c_MainScr::instance.get();
  // Without the ride state nothing is scheduled, so the chain stops here and does not resume by
  // itself.
  if (!ride)
    return;
  // With time at 40 one more tick is scheduled; that tick makes it 41 and the next check ends the
  // drive, the hand having turned 41 * -3 = -123 degrees.
  if (!ride->GameFinish && ride->time < kTicks) {
    Invoke("f_radial", 1);
    return;
  }
  if (c_Second* second = sec_scr.get())
    second->f_endOfGame();
  ride->GameFinish = true;
  StartCoroutine(StaticParams::AutoFade("Scene1_End", false));
}

void c_timer::f_radial() {
  z -= 3;
  if (c_MainScr* ride = c_MainScr::instance.get())
    ride->time += 1;
  if (strelka)
    strelka->localEulerAngles = {0, 0, static_cast<float>(z)};
  f_time();
}

const engine::NamedMethods* c_timer::namedMethods() const {
  static const engine::NamedMethods methods = engine::NamedMethods("c_timer")
                                                  .Method("f_time", &c_timer::f_time)
                                                  .Method("f_radial", &c_timer::f_radial);
  return &methods;
}

}  // namespace Bomsel
