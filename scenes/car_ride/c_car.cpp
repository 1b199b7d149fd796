/*
 * Turns named calls into part switches and sounds. The methods go through Show or Play, which pass
 * over an unset handle, so a car lacking a part still takes the call. In this class the window's
 * state is just which of its three objects are active; f_checkWindow alone consults the panel.
 */
#include "scenes/car_ride/c_car.h"

#include "engine/log.h"
#include "engine/objects/named_methods.h"
#include "scenes/car_ride/c_paenl.h"

namespace Bomsel {
namespace {

void Show(const c_car::Object& object, bool shown) {
  if (object)
    object->SetActive(shown);
}

void Play(const c_car::Source& source) {
  if (source)
    source->Play();
}

}  // namespace

void c_car::f_AudFafa() {
  Play(aud_fafa);
}

void c_car::f_AudHooDUp() {
  Play(aud_HoodUp);
}

void c_car::f_AudHoodDown() {
  Play(aud_HoodDown);
}

void c_car::f_widowOpen() {
  engine::Log::Info("1");
  Show(ob_winOld, false);
  Show(ob_winNew, true);
  Show(ob_winDOWN, false);
}

void c_car::f_widowClose() {
  engine::Log::Info("2");
  Show(ob_winOld, true);
  Show(ob_winNew, false);
}

// f_widowClose leaves ob_winDOWN as it is; this call shows it, and f_widowOpen hides it again.
void c_car::f_widowAlreadyClose() {
  Show(ob_winDOWN, true);
}

void c_car::f_roofOpen() {
  Show(ob_roof, true);
}

void c_car::f_roofClose() {
  Show(ob_roof, false);
}

void c_car::f_kapotOpen() {
  Show(ob_carOpenKapot, true);
}

void c_car::f_kapotClose() {
  Show(ob_carOpenKapot, false);
}

// Acts only on an open window: without a panel, or with windowOpen false, the parts stay as they
// are.
void c_car::f_checkWindow() {
  const c_paenl* panel = panel_scr.get();
  if (!panel || !panel->windowOpen)
    return;
  engine::Log::Info("check a window");
  f_widowOpen();
}

// Clip events refer to methods by these strings, so changing one breaks the clips that use it.
const engine::NamedMethods* c_car::namedMethods() const {
  static const engine::NamedMethods methods =
      engine::NamedMethods("c_car")
          .Method("f_AudFafa", &c_car::f_AudFafa)
          .Method("f_AudHooDUp", &c_car::f_AudHooDUp)
          .Method("f_AudHoodDown", &c_car::f_AudHoodDown)
          .Method("f_widowOpen", &c_car::f_widowOpen)
          .Method("f_widowClose", &c_car::f_widowClose)
          .Method("f_widowAlreadyClose", &c_car::f_widowAlreadyClose)
          .Method("f_roofOpen", &c_car::f_roofOpen)
          .Method("f_roofClose", &c_car::f_roofClose)
          .Method("f_kapotOpen", &c_car::f_kapotOpen)
          .Method("f_kapotClose", &c_car::f_kapotClose)
          .Method("f_checkWindow", &c_car::f_checkWindow);
  return &methods;
}

}  // namespace Bomsel
