// A scene's bar of three in-game buttons: music on and off, back to the main menu, and a
// button that opens and closes the bar's panel.
//
// When it is created it finds the buttons "ButtonSound", "ButtonExit" and "ButtonMenu" and the
// music button's icons "SoundOn" and "SoundOff" by name (inactive ones too), and shows the icon
// of the music's state. The music button mutes or unmutes the MUSIC group for this run (not
// kept) and stores under "isMusic" the state before the press: 1 when the music played. The
// exit button switches to "MainMenu" a frame later through the scene loader, without a photo.
// The menu button plays "ButtonMenu" on the animator of the object "Menu", then
// "ButtonMenu_exit" at the next press, and so on.
//
//   canvas->AddComponent<Bomsel::ButtonsIfnGame>();   // after the buttons are made
#pragma once

#include "engine/objects/component.h"
#include "engine/objects/object.h"
#include "engine/ui/graphic.h"
#include "engine/ui/selectable.h"

namespace Bomsel {

class ButtonsIfnGame : public engine::Component {
 public:
  engine::Handle<engine::Button> ButtonSound;
  engine::Handle<engine::Button> ButtonExit;
  engine::Handle<engine::Button> ButtonMenu;
  engine::Handle<engine::Image> SoundOn;
  engine::Handle<engine::Image> SoundOff;
  // The next press of the menu button opens the panel.
  bool isHide = true;

  void OnSoundClick();
  void OnExitClick();
  void OnMenuClick();

 protected:
  void Awake() override;

 private:
  void ShowMusic(bool on);
};

}  // namespace Bomsel
