/*
 * Runs the dashboard of the drive: Start finds six buttons by name and ties each to a handler, and
 * each handler begins with Pressed, then changes a light and plays a state on the car's animator.
 * Window and roof are toggles whose raise schedules an automatic lowering by method name. The
 * other four only flash, and f_buttonOff puts their lights out. The automatic lowerings read
 * b_buttonUse, which Pressed sets, and wait while it is true. Delayed switches of the car's parts
 * go through SetObj, which keeps one running routine per slot.
 */
#include "scenes/car_ride/c_paenl.h"

#include <string>

#include "engine/callback.h"
#include "engine/log.h"
#include "engine/objects/lookup.h"
#include "engine/objects/named_methods.h"
#include "engine/ui/selectable.h"
#include "scenes/car_ride/c_car.h"
#include "scenes/car_ride/c_main_scr.h"
#include "story/toolkit/helpers.h"

namespace Bomsel {
namespace {

constexpr double kLowerAfterSeconds = 15;
constexpr double kLowerRetrySeconds = 2;
constexpr double kButtonUseSeconds = 3;
constexpr double kHornSeconds = 5;
constexpr double kLightSeconds = 2;

void Play(const c_paenl::Source& source) {
  if (source)
    source->Play();
}

}  // namespace

void c_paenl::Start() {
  car = engine::FindObjectOfType<c_car>();
  const struct {
    const char* name;
    void (c_paenl::*handler)();
  } buttons[] = {
      {"Buttongreenbutton", &c_paenl::f_window}, {"Buttonbluebutton", &c_paenl::f_radio},
      {"Buttonredbutton", &c_paenl::f_roof},     {"Buttonpurplebutton", &c_paenl::f_horn},
      {"Buttonyellow", &c_paenl::f_bonnet},      {"Buttonorangebutton", &c_paenl::f_wiper}};
  // A button that is not found is only logged, so the remaining ones still get their handlers.
  for (const auto& [name, handler] : buttons) {
    if (auto* button = Helpers::Find<engine::Button>(name))
      button->onClick.AddListener(engine::Callback<void()>(this, handler));
    else
      engine::Log::Warning(std::string("c_paenl: no dashboard button \"") + name + "\"");
  }
}

engine::SpriteRenderer* c_paenl::FaceOf(const Object& button) {
  return button ? button->GetComponent<engine::SpriteRenderer>() : nullptr;
}

void c_paenl::PlayOnCar(const char* state) {
  if (!ob_car)
    return;
  if (auto* animator = ob_car->GetComponent<engine::Animator>())
    animator->Play(state);
}

// Sets b_buttonUse and has f_carBuutonUse clear it 3 s later. Until then f_carWindow and f_carRoof
// put off their work.
void c_paenl::Pressed() {
  Play(aud_buttonOther);
  b_buttonUse = true;
  Invoke("f_carBuutonUse", kButtonUseSeconds);
}

// Drops a call left from an earlier raise, or its 2 s retry, before scheduling the new one. Raised
// at 0 s, lowered by hand at 10 s and raised again at 12 s, the part goes down at 27 s; without
// the cancel the first call would lower it at 15 s.
void c_paenl::ScheduleLowering(const char* method) {
  CancelInvoke(method);
  Invoke(method, kLowerAfterSeconds);
}

// Toggles on b_bt_green, which changes together with windowOpen; both are true while the window is
// up. A missing c_car skips only the switching of parts, so light, animation and sound still run.
void c_paenl::f_window() {
  Pressed();
  c_car* family_car = car.get();
  if (!b_bt_green) {
    windowOpen = b_bt_green = true;
    ShowSprite(FaceOf(ob_bt_green), greenOn);
    PlayOnCar("raise the window");
    Play(aud_WinUp);
    ScheduleLowering("f_carWindow");
    if (family_car) {
      SetObj(ieWindow, family_car->ob_winNew, true, 1.8);
      if (family_car->ob_winDOWN)
        family_car->ob_winDOWN->SetActive(false);
    }
    return;
  }
  windowOpen = b_bt_green = false;
  ShowSprite(FaceOf(ob_bt_green), greenOff);
  PlayOnCar("lower the window");
  Play(aud_WinDown);
  if (family_car) {
    // The two switches need separate slots: SetObj stops whatever its slot holds, so sharing
    // ieWindow would cancel the hiding of ob_winNew when ob_winDOWN is scheduled.
    SetObj(ieWindow, family_car->ob_winNew, false, 1.5);
    SetObj(ieWindowDown, family_car->ob_winDOWN, true, 1.5);
  }
}

void c_paenl::f_radio() {
  Pressed();
  ShowSprite(FaceOf(ob_bt_blue), blueOn);
  PlayOnCar("radio");
  Play(aud_R);
  Invoke("f_buttonOff", kLightSeconds);
}

void c_paenl::f_roof() {
  Pressed();
  const c_car* family_car = car.get();
  if (!b_bt_red) {
    roofOpen = b_bt_red = true;
    ShowSprite(FaceOf(ob_bt_red), redOn);
    PlayOnCar("raise the roof");
    Play(aud_RufUp);
    ScheduleLowering("f_carRoof");
    if (family_car)
      SetObj(ieRoof, family_car->ob_roof, true, 1.2);
    return;
  }
  roofOpen = b_bt_red = false;
  ShowSprite(FaceOf(ob_bt_red), redOff);
  PlayOnCar("lower the roof");
  Play(aud_RufDown);
  if (family_car)
    SetObj(ieRoof, family_car->ob_roof, false, 1.2);
}

void c_paenl::f_horn() {
  Pressed();
  ShowSprite(FaceOf(ob_bt_purple), purpleOn);
  PlayOnCar("blue car signal");
  // The flag and the light run on separate timers: after a single press the light is out at 2 s,
  // while b_bt_purple stays true until f_btPrl at 5 s.
  b_bt_purple = true;
  Invoke("f_btPrl", kHornSeconds);
  Invoke("f_buttonOff", kLightSeconds);
}

void c_paenl::f_bonnet() {
  Pressed();
  ShowSprite(FaceOf(ob_bt_yellow), yellowOn);
  PlayOnCar("opening the bonnet");
  Invoke("f_buttonOff", kLightSeconds);
}

void c_paenl::f_wiper() {
  Pressed();
  ShowSprite(FaceOf(ob_bt_orange), orangeOn);
  Play(aud_WashWindow);
  PlayOnCar("windscreen wiper");
  Invoke("f_buttonOff", kLightSeconds);
}

void c_paenl::SetObj(Slot& slot, Object object, bool show, double delay) {
  engine::Log::Info("Message");
  // The slot is not emptied when its routine ends, so the handle stopped here may belong to a
  // switch that has already finished.
  if (slot)
    StopCoroutine(*slot);
  slot = StartCoroutine(ieSetObj(std::move(object), show, delay));
}

// Takes the handle by value so that the routine keeps its own copy through the wait. The handle is
// tested after the wait because the object can disappear in the meantime.
engine::Routine c_paenl::ieSetObj(Object object, bool show, double delay) {
  co_yield engine::WaitForSeconds(delay);
  if (!object)
    co_return;
  object->SetActive(show);
  engine::Log::Info(object->name());
}

// The automatic lowering. A lowering by hand does not cancel the scheduled call, so the windowOpen
// test makes a late call do nothing. While b_buttonUse is set it tries again every 2 s: raised at
// 0 s with one more press at 13.5 s, it is put off at 15 s and lowers at 17 s.
void c_paenl::f_carWindow() {
  if (!windowOpen)
    return;
  if (b_buttonUse) {
    Invoke("f_carWindow", kLowerRetrySeconds);
    return;
  }
  windowOpen = b_bt_green = false;
  ShowSprite(FaceOf(ob_bt_green), greenOff);
  PlayOnCar("lower the window");
  // After the end of the game the window still goes down, but silently.
  if (!c_MainScr::endGame)
    Play(aud_WinDown);
}

// Follows the same steps as f_carWindow for the roof, with its own flag, so the two parts are put
// off and lowered independently.
void c_paenl::f_carRoof() {
  if (!roofOpen)
    return;
  if (b_buttonUse) {
    Invoke("f_carRoof", kLowerRetrySeconds);
    return;
  }
  roofOpen = b_bt_red = false;
  ShowSprite(FaceOf(ob_bt_red), redOff);
  PlayOnCar("lower the roof");
  if (!c_MainScr::endGame)
    Play(aud_RufDown);
}

// Leaves green and red alone, since those show a raised part and go out only when it is lowered.
void c_paenl::f_buttonOff() {
  ShowSprite(FaceOf(ob_bt_blue), blueOff);
  ShowSprite(FaceOf(ob_bt_yellow), yellowOff);
  ShowSprite(FaceOf(ob_bt_purple), purpleOff);
  ShowSprite(FaceOf(ob_bt_orange), orangeOff);
}

// Clearing roofOpen and windowOpen also disarms lowerings that are still scheduled, because
// f_carRoof and f_carWindow return at once when their flag is false.
void c_paenl::f_endGame() {
  roofOpen = b_bt_red = false;
  ShowSprite(FaceOf(ob_bt_red), redOff);
  if (ob_roof1)
    ob_roof1->SetActive(false);
  if (ob_roof2)
    ob_roof2->SetActive(false);
  windowOpen = b_bt_green = false;
  ShowSprite(FaceOf(ob_bt_green), greenOff);
  PlayOnCar("lower the window");
}

// The names given to Invoke and ScheduleLowering above are plain strings that match these entries,
// so a rename must change both.
const engine::NamedMethods* c_paenl::namedMethods() const {
  static const engine::NamedMethods methods =
      engine::NamedMethods("c_paenl")
          .Method("f_carWindow", &c_paenl::f_carWindow)
          .Method("f_carRoof", &c_paenl::f_carRoof)
          .Method("f_carBuutonUse", &c_paenl::f_carBuutonUse)
          .Method("f_btPrl", &c_paenl::f_btPrl)
          .Method("f_buttonOff", &c_paenl::f_buttonOff)
          .Method("f_endGame", &c_paenl::f_endGame);
  return &methods;
}

}  // namespace Bomsel
