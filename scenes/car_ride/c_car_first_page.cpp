/*
 * Carries out the steps that the first page's animation clips call by the names listed in
 * namedMethods. One step leaves the page by requesting the drive's scene. The others bring the
 * family and the buttons back, and a handle that is not set skips only its own part.
 */
#include "scenes/car_ride/c_car_first_page.h"

#include "engine/animation/animator.h"
#include "engine/objects/named_methods.h"
#include "engine/objects/scene.h"
#include "scenes/car_ride/c_main_scr.h"

namespace Bomsel {

void c_carFirstPage::f_gameStart() {
  engine::SceneManager::Current().RequestLoad(kDriveBuildPosition);
}

void c_carFirstPage::f_famalyGoHome() {
  // This flag shows nothing by itself: c_First::Start reads it when it decides whether Play shows.
  if (c_MainScr* ride = c_MainScr::instance.get())
    ride->ob_b_bottons = true;
  if (ob_famalyIncar)
    ob_famalyIncar->SetActive(false);
  if (ob_famaly) {
    if (auto* animator = ob_famaly->GetComponent<engine::Animator>())
      animator->Play("outFromCar");
  }
}

void c_carFirstPage::f_palyAnim() {
  if (buttons)
    buttons->SetActive(true);
}

const engine::NamedMethods* c_carFirstPage::namedMethods() const {
  static const engine::NamedMethods methods =
      engine::NamedMethods("c_carFirstPage")
          .Method("f_gameStart", &c_carFirstPage::f_gameStart)
          .Method("f_famalyGoHome", &c_carFirstPage::f_famalyGoHome)
          .Method("f_palyAnim", &c_carFirstPage::f_palyAnim)
          .Method("f_offFamaly", &c_carFirstPage::f_offFamaly);
  return &methods;
}

}  // namespace Bomsel
