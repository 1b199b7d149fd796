// The drive's dashboard: six buttons for the window, the radio, the roof, the horn, the bonnet
// and the windscreen wiper. The raised roof ends a rain, the raised window protects against a
// smoking car and the horn moves a slow car aside (c_Second reads roofOpen, windowOpen and
// b_bt_purple); window and roof go down by themselves 15 s after they were raised, later while
// buttons are being pressed. The car's own parts follow through its animation events (c_car) and
// the delayed switches here, one pending switch per part.
//
//   panel->f_window();   // what the "Buttongreenbutton" click does
#pragma once

#include <optional>

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/objects/component.h"
#include "engine/objects/game_object.h"
#include "engine/objects/object.h"
#include "engine/objects/sprite_renderer.h"
#include "engine/time/routine.h"
#include "scenes/car_ride/ride_sprite.h"

namespace Bomsel {

class c_car;

class c_paenl : public engine::Component {
 public:
  using Object = engine::Handle<engine::GameObject>;
  using Source = engine::Handle<engine::AudioSource>;
  // A part's pending delayed switch, one at a time.
  using Slot = std::optional<engine::RoutineHandle>;

  Object ob_bt_blue, ob_bt_green, ob_bt_yellow, ob_bt_purple, ob_bt_red, ob_bt_orange;
  Object ob_car;  // the family's car, whose animator plays the dashboard's states
  RideSprite blueOn, blueOff, greenOn, greenOff, yellowOn, yellowOff, orangeOn, orangeOff, purpleOn,
      purpleOff, redOn, redOff;
  bool b_bt_green = false;   // the window button is lit
  bool b_bt_purple = false;  // the horn sounded within the last 5 s
  bool b_bt_red = false;     // the roof button is lit
  bool roofOpen = false;
  bool windowOpen = false;
  bool b_buttonUse = false;  // a button was pressed within the last 3 s
  Source aud_R, aud_buttonOther, aud_RufUp, aud_RufDown, aud_WinUp, aud_WinDown, aud_WashWindow;
  Object ob_roof1, ob_roof2;
  Slot ieRoof, ieWindow, ieWindowDown;
  engine::Handle<c_car> car;

  // The buttons' handlers.
  void f_window();
  void f_radio();
  void f_roof();
  void f_horn();
  void f_bonnet();
  void f_wiper();

  // Writes "Message", ends the slot's pending switch and starts a new one that shows or hides
  // `object` after `delay` seconds.
  void SetObj(Slot& slot, Object object, bool show, double delay);
  engine::Routine ieSetObj(Object object, bool show, double delay);

  void f_carWindow();
  void f_carRoof();
  void f_carBuutonUse() { b_buttonUse = false; }
  void f_btPrl() { b_bt_purple = false; }
  void f_buttonOff();
  // Lowers roof and window at once, parts and all (for the scene's controls).
  void f_endGame();

  const engine::NamedMethods* namedMethods() const override;

 protected:
  void Start() override;

 private:
  // What every button does first.
  void Pressed();
  void PlayOnCar(const char* state);
  // Each raise cancels its part's pending automatic lowering and schedules its own.
  void ScheduleLowering(const char* method);
  static engine::SpriteRenderer* FaceOf(const Object& button);
};

}  // namespace Bomsel
