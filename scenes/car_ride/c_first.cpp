/*
 * Handles the first page's taps and its starting look. Start sets Play and the sound toggle from
 * the ride's shared state and the stored switch. After that, Update turns a tap into a ray hit and
 * passes the hit object to OnButton, unless the flag panel is open, and then to OnFlag. A chosen
 * flag is written to c_global, so that later ride states can pick it up, and to the current ride
 * state.
 */
#include "scenes/car_ride/c_first.h"

#include "engine/animation/animator.h"
#include "engine/audio/audio_listener.h"
#include "engine/log.h"
#include "engine/objects/named_methods.h"
#include "engine/platform.h"
#include "scenes/car_ride/c_global.h"
#include "scenes/car_ride/c_main_scr.h"
#include "scenes/car_ride/ride_language.h"
#include "scenes/car_ride/ride_sound_switch.h"
#include "scenes/car_ride/ride_tap.h"
#include "scenes/car_ride/ride_voice.h"

namespace Bomsel {
namespace {

constexpr int kPlayVoice = 11;

void MovePanel(const engine::Handle<engine::GameObject>& panel, engine::Vector3 to) {
  if (panel)
    panel->transform().set_position(to);
}

}  // namespace

void c_First::Start() {
  const c_global* global = c_global::instance.get();
  const c_MainScr* ride = c_MainScr::instance.get();
  if (!global || !ride)
    engine::Log::Warning("c_First: the global object or the ride state is missing");
  // With either object missing the flag is false, so Play stays hidden as well as the warning
  // being logged.
  const bool play_shows = global && ride && !global->endGame && ride->ob_b_bottons;
  if (ob_buttonPlay)
    ob_buttonPlay->SetActive(play_shows);
  // The toggle follows the stored switch, not whatever the listener was left at.
  if (ApplyRideSound())
    f_audOff();
  else
    f_audOn();
}

void c_First::OnDestroy() {
  ReleaseRideSound();
}

void c_First::Update() {
  const RideTap tap = TapThisFrame();
  if (!tap.down)
    return;
  ray = tap.ray;
  hit = tap.hit;
  if (!hit)
    return;
  const engine::Handle<engine::GameObject> hit_object = &hit.collider->gameObject();
  if (!key1)
    OnButton(*hit_object);
  // Flags are checked on each hit, whatever key1 says; OnFlag itself ignores objects whose tag is
  // no language key.
  if (hit_object)
    OnFlag(*hit_object);
}

void c_First::OnButton(const engine::GameObject& hit_object) {
  const std::string& tag = hit_object.tag;
  const std::string& name = hit_object.name();
  // Tag and name are tested independently, not as one chain, so an object can answer to both.
  if (tag == "buttonPlay") {
    if (anim_famaly) {
      anim_famaly->SetActive(true);
      // The drive is not requested here: an event in the "goToCar" clip calls
      // c_carFirstPage::f_gameStart, so the clip has to play for the drive to open.
      if (auto* animator = anim_famaly->GetComponent<engine::Animator>())
        animator->Play("goToCar");
    }
    if (ob_buttonPlay)
      ob_buttonPlay->SetActive(false);
    if (c_MainScr* ride = c_MainScr::instance.get())
      ride->ob_b_bottons = false;
    PlayRideVoice(aud_first.get(), kPlayVoice);
  }
  if (tag == "flags")
    f_flags();
  if (name == "quit")
    engine::Application::Quit();
  if (name == "star")
    engine::Application::OpenURL(kOtherAppPage);
  if (name == "more") {
    engine::Log::Info("more");
    engine::Application::OpenURL(MoreGamesLink());
  }
  if (tag == "buttonAudOff") {
    if (audOff)
      f_audOn();
    else
      f_audOff();
    // Stored after the switch, since f_audOn and f_audOff change audOff: with sound on, audOff
    // goes from false to true and true is stored.
    StoreRideSoundOff(audOff);
  }
}

void c_First::OnFlag(const engine::GameObject& hit_object) {
  const std::optional<C_Enums::me_Local> language = LanguageOfKey(hit_object.tag.get());
  if (!language)
    return;
  if (c_global* global = c_global::instance.get()) {
    // With b_lang set, c_MainScr::Start takes the language from str_lang instead of asking for the
    // device's.
    global->b_lang = true;
    global->str_lang = hit_object.tag;
  }
  C_Lang* set = ChangeRideLanguage(*language);
  if (c_MainScr* ride = c_MainScr::instance.get())
    ride->p_sound = set;
  f_flagsOff();
}

void c_First::f_flags() {
  key1 = true;
  // The panel is opened and closed by moving it between x = 0 and x = -30; it is never deactivated
  // here.
  MovePanel(ob_flags, {0, 0, -3});
}

void c_First::f_flagsOff() {
  key1 = false;
  MovePanel(ob_flags, {-30, 0, -3});
}

void c_First::f_audOff() {
  ShowSprite(buttonAud.get(), spr_audOff);
  engine::AudioListener::setVolume(0);
  audOff = true;
}

void c_First::f_audOn() {
  ShowSprite(buttonAud.get(), spr_audOn);
  engine::AudioListener::setVolume(1);
  audOff = false;
}

std::string c_First::MoreGamesLink() {
  std::string account = kPublisherAccount;
  // Only blanks are replaced, so the account name must contain no other character that needs
  // encoding in a link.
  for (char& c : account) {
    if (c == ' ')
      c = '+';
  }
  return "market://search?q=pub:%22" + account + "%22";
}

const engine::NamedMethods* c_First::namedMethods() const {
  static const engine::NamedMethods methods = engine::NamedMethods("c_First")
                                                  .Method("f_flags", &c_First::f_flags)
                                                  .Method("f_flagsOff", &c_First::f_flagsOff)
                                                  .Method("f_audOff", &c_First::f_audOff)
                                                  .Method("f_audOn", &c_First::f_audOn);
  return &methods;
}

}  // namespace Bomsel
