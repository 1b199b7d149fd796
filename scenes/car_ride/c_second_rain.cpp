// c_Second: the rain mission, which the roof answers.
#include "scenes/car_ride/c_main_scr.h"
#include "scenes/car_ride/c_paenl.h"
#include "scenes/car_ride/c_second.h"
#include "scenes/car_ride/ride_voice.h"

namespace Bomsel {
namespace {

constexpr double kCheckSeconds = 3;
constexpr double kEndSeconds = 5;

}  // namespace

void c_Second::f_rainOn() {
  PlayRideVoice(aud_rain1.get(), 3);
  if (c_MainScr* ride = c_MainScr::instance.get())
    ride->missComplet3 = false;
  miss3 = true;
  if (ob_rain) {
    ob_rain->SetActive(true);
    if (auto* animator = ob_rain->GetComponent<engine::Animator>())
      animator->Play("rain");
  }
  if (engine::AudioSource* sound = aud_rain.get())
    sound->Play();
  Invoke("f_checkArain", kCheckSeconds);
}

// Polls every 3 s until the panel reports roofOpen, then stops polling and leaves the ending to
// f_rainOff 5 s later. A roof open at the first check thus gives 3 + 5 = 8 s of rain; each check
// that finds it closed adds one to chekWayMiss3.
void c_Second::f_checkArain() {
  const c_paenl* panel = panel_scr.get();
  if (panel && panel->roofOpen) {
    Invoke("f_rainOff", kEndSeconds);
    return;
  }
  if (c_MainScr* ride = c_MainScr::instance.get())
    ride->chekWayMiss3 += 1;
  Invoke("f_checkArain", kCheckSeconds);
}

void c_Second::f_rainOff() {
  if (c_MainScr* ride = c_MainScr::instance.get()) {
    // c_stars::Update consumes this flag: it adds one to resultGame and clears it, so the rain
    // pays a single point however long the roof took.
    ride->missComplet3 = true;
    ride->chekWayMiss3 = 0;
  }
  if (ob_rain) {
    if (auto* animator = ob_rain->GetComponent<engine::Animator>())
      animator->Play("stop");
  }
  if (engine::AudioSource* sound = aud_rain.get())
    sound->Stop();
  if (ob_rain)
    ob_rain->SetActive(false);
  RearmScheduler();
  miss3 = false;
}

}  // namespace Bomsel
