/*
 * Sets up the ride's shared object and its first language. Awake publishes the instance, Start
 * selects the voice set for the language C_Sound reports, and a second later f_soundInvoke derives
 * the matching text key. The advertising hook is separate and uses a timed lock.
 */
#include "scenes/car_ride/c_global.h"

#include "engine/log.h"
#include "engine/objects/named_methods.h"
#include "scenes/car_ride/c_sound.h"
#include "scenes/car_ride/ride_language.h"

namespace Bomsel {

void c_global::Awake() {
  instance = this;
}

void c_global::Start() {
  p_sound = ChangeRideLanguage(C_Sound::f_GetLang());
  Invoke("f_soundInvoke", 1);
}

void c_global::f_showReklama() {
  if (timer_flag)
    return;
  engine::Log::Info("REKLAMA");
  // Locked before the routine starts, so further calls return early until timerFlag has waited its
  // 90 s.
  timer_flag = true;
  StartCoroutine("timerFlag");
}

engine::Routine c_global::timerFlag() {
  co_yield engine::WaitForSeconds(90);
  timer_flag = false;
}

void c_global::f_soundInvoke() {
  const C_Sound* sound = C_Sound::instance.get();
  const C_Lang* mine = p_sound.get();
  if (!sound || !mine)
    return;
  for (C_Enums::me_Local language : kRideLanguages) {
    // Sets are compared by identity; if none matches, str_lang keeps its value.
    if (sound->f_FindLang(language) == mine)
      str_lang = KeyOfLanguage(language);
  }
}

const engine::NamedMethods* c_global::namedMethods() const {
  static const engine::NamedMethods methods = engine::NamedMethods("c_global")
                                                  .Method("f_showReklama", &c_global::f_showReklama)
                                                  .Method("f_soundInvoke", &c_global::f_soundInvoke)
                                                  .Routine("timerFlag", &c_global::timerFlag);
  return &methods;
}

}  // namespace Bomsel
