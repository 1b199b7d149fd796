// The match's start-up controller: the play handlers, the links to the maker's store page, its
// web site and this game's rating page, and the exit question.
//
// A normal start glides the camera down to (0, -0.4) in half a second; the cloud curtain then
// opens, its end starts a countdown of three phrases, and the countdown's end makes the first
// serve. The easy start only sets the easy match's flags: it moves no camera and opens no
// curtain, so no serve follows.
//
//   menu->PlayButton_Click5();   // what the scene controller does as the scene opens
//   rate->OnClick += engine::Callback<void()>(menu, &MenuController::f_Rate);
#pragma once

#include <string>
#include <vector>

#include "engine/objects/component.h"
#include "engine/objects/game_static.h"
#include "engine/objects/object.h"
#include "framework/game/open_url.h"
#include "volleyball/shell/game_controller.h"

namespace volleyball {

class Button;
class C_CloudEffect;
class C_TextEffect;
class ExitPanel;

// The menu's references: its collider buttons and the exit question.
class MenuInterface : public engine::Component {
 public:
  std::vector<engine::Handle<Button>> Buttons;
  engine::Handle<ExitPanel> exitPanel;
};

class MenuController : public GameController {
 public:
  // A match is on: panels slide to (0, 0, 0) instead of (0, 8, 0).
  static inline engine::GameStatic<bool> IsGame = false;
  // The dolphins catch the family's shots with chance 0.55 instead of 0.85.
  static inline engine::GameStatic<bool> isEasy = false;
  static inline engine::GameStatic<engine::Handle<MenuController>> Instance;

  // The maker's store page, by publisher.
  static constexpr const char* kPublisherPage = "market://search?q=pub:Kelvo+Games";
  // This game's store page, where it is rated.
  static constexpr const char* kRatePage = "market://details?id=vuz.KelvoStudio.Quenzel";

  engine::Handle<MenuInterface> Interface;
  engine::Handle<C_CloudEffect> _clouds;
  engine::Handle<C_TextEffect> _text;
  // The maker's web site, opened by f_Site (a scene setting).
  std::string URL = Kelvo::OpenURL::kMakersSite;

  void PlayButton_Click5();
  // The easy match's flags: the dolphins catch less (isEasy) and the match counts as on.
  void PlayButton_Click2();
  void RateButton_Click() {}
  void f_Exit() {}
  void SiteButton_Click();
  void f_Site();
  void f_Rate();
  void ExitButton_Click();
  // Switches the 2D colliders of the menu's buttons on or off.
  void EnabledButtons(bool enable);

 protected:
  void ButtonInitor() override {}
  void SelectebleInit() override {}
  void GameInitor() override;
  void GameStart() override;
  void PlaginInitor() override {}
  void OnDestroy() override;
};

}  // namespace volleyball
