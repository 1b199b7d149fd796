#include "scenes/car_ride/c_car_signal.h"

#include "engine/objects/named_methods.h"
#include "scenes/car_ride/c_second.h"

namespace Bomsel {

void c_carSignal::Update() {
  const c_Second* second = scnd_scr.get();
  // A slot names the car exactly when it holds the car's identity and the car is alive: the
  // identities are compared first, so the car is looked up only when one matches.
  const engine::ObjectId car = ob_car.id();
  const bool on_mission =
      second && (second->ob_carToMission.id() == car || second->ob_carToMission2.id() == car) &&
      ob_car && !second->fin;
  if (on_mission) {
    if (!key)
      f_playAud();
    return;
  }
  key = false;
  if (engine::AudioSource* engine_sound = sound_car.get()) {
    engine_sound->Stop();
    engine_sound->loop = false;
  }
}

void c_carSignal::f_playAud() {
  key = true;
  if (engine::AudioSource* engine_sound = sound_car.get()) {
    engine_sound->loop = true;
    engine_sound->Play();
  }
}

void c_carSignal::f_busFafa() {
  const engine::GameObject* car = ob_car.get();
  if (!car)
    return;
  const std::string& kind = car->tag;
  const Source* horn = kind == "bus"        ? &audBusFafa
                       : kind == "mail"     ? &audMailFafa
                       : kind == "police"   ? &audPolicFafa
                       : kind == "traveler" ? &audTravFafa
                       : kind == "racing"   ? &audRacFafa
                                            : nullptr;
  if (horn && *horn)
    (*horn)->Play();
}

const engine::NamedMethods* c_carSignal::namedMethods() const {
  static const engine::NamedMethods methods = engine::NamedMethods("c_carSignal")
                                                  .Method("f_busFafa", &c_carSignal::f_busFafa)
                                                  .Method("f_playAud", &c_carSignal::f_playAud);
  return &methods;
}

}  // namespace Bomsel
