// The game's own five-star rating panel: five star buttons, a confirm button and a dismiss
// button, found by name among the panel's children ("table" holding "star1" to "star5", "true"
// and "false").
//
// A tap on a star lights it and the stars before it. Confirming with four or five stars lit opens
// the game's store page and records "RateMeShown"; confirming or dismissing hides the panel. As
// the last question before quitting (SetQuitApp), dismissing it allows the quit.
//
//   auto* panel = root->AddComponent<RateMePanel>();
//   panel->imageStarTrue = "star_on";
//   panel->imageStarFalse = "star_off";
#pragma once

#include <string>
#include <vector>

#include "engine/objects/component.h"
#include "engine/objects/game_object.h"
#include "engine/objects/object.h"

class RateMePanel : public engine::Component {
 public:
  // Lights the first `count` stars and dims the others.
  void EnableStars(int count);
  void SetQuitApp() { panelOnExit = true; }
  bool CheckIsExitAllowe() const { return allowQuit; }
  void EnablePanel() { gameObject().SetActive(true); }
  // The confirm button: the store page above three stars; the panel hides either way.
  void Confirm();
  // The dismiss button: the panel hides; on the way out it allows the quit.
  void Dismiss();

  std::vector<engine::Handle<engine::GameObject>> list_Stars;
  int currentCoice = 0;
  std::string imageStarTrue;
  std::string imageStarFalse;
  bool panelOnExit = false;
  bool allowQuit = false;

 protected:
  void Start() override;
};
