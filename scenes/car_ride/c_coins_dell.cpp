/*
 * Decides what happens to a coin when something enters its trigger, by the other object's name.
 * The car scores it and removes it after a delay, while a lane's end removes it without scoring.
 * Both ways end in f_dell.
 */
#include "scenes/car_ride/c_coins_dell.h"

#include "engine/animation/animator.h"
#include "engine/objects/named_methods.h"
#include "scenes/car_ride/c_bonus_coins.h"
#include "scenes/car_ride/c_main_scr.h"

namespace Bomsel {

void c_coinsDell::OnTriggerEnter(engine::Collider& other) {
  const std::string& name = other.gameObject().name();
  if (name == "car") {
    if (engine::AudioSource* sound = audStar.get())
      sound->Play();
    if (c_MainScr* ride = c_MainScr::instance.get())
      ride->resultCoins += 1;
    // The coin is already counted here; the delay keeps its object in place while the sound and
    // "moneyTake" start.
    Invoke("f_dell", 0.5);
    if (star1) {
      if (auto* animator = star1->GetComponent<engine::Animator>())
        animator->Play("moneyTake");
    }
  } else if (name == "top_start" || name == "center_start" || name == "down_start") {
    f_dell();
  }
}

void c_coinsDell::f_dell() {
  if (!star)
    return;
  if (c_bonusCoins* maker = row.get())
    maker->TakeBack(*star);
  else
    engine::Destroy(star.get());
}

// A copy has to hold its own object, picture and sound, or its f_dell would act on the template's
// star.
void c_coinsDell::RemapReferences(const engine::CloneMap& map) {
  map.Remap(star);
  map.Remap(star1);
  map.Remap(audStar);
}

const engine::NamedMethods* c_coinsDell::namedMethods() const {
  static const engine::NamedMethods methods =
      engine::NamedMethods("c_coinsDell").Method("f_dell", &c_coinsDell::f_dell);
  return &methods;
}

}  // namespace Bomsel
