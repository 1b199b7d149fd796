// The main menu: an open picture book on the menu's camera. On its first page the family stands
// with two age buttons; an age press stores the control style ("controlIsHard": 1 younger, 0
// older), turns the page and shows the album with the level map, where a tap on an open level
// switches to its first scene ("Scene_5" opens Scene5). A level's photo hands two statics to the
// next menu start, which flies the new photo into the album; after the last level the family
// dances. The component also eases its camera between the book's views.
//
// Map levels are evaluated from the level-progress keys (story/progress/level_progress.h):
// passed levels show their photo opaque, the next one faint and pulsing, locked ones have their
// colliders off. The paths to the levels are revealed dot by dot (story/menu/menu_way.h).
//
// The menu subscribes to the animation-ended events of the relay and of the characters when it
// is created and leaves them when it is destroyed, so a later scene's raise never reaches it.
//
//   Bomsel::MainMenuController::sIsReturnPhotoNeed = true;   // what a level's photo does
//   Bomsel::MainMenuController::sScenePhotoName = "Scene5";
//   auto* menu = camera->AddComponent<Bomsel::MainMenuController>();
//   menu->mas_levelsSequence[0].goSceneElement = level1;   // scene settings, in map order
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/camera.h"
#include "engine/math/math.h"
#include "engine/objects/component.h"
#include "engine/objects/game_object.h"
#include "engine/objects/game_static.h"
#include "engine/objects/object.h"
#include "engine/objects/sprite_renderer.h"
#include "engine/time/routine.h"
#include "engine/ui/selectable.h"
#include "story/characters/player_controller.h"
#include "story/menu/menu_way.h"

namespace Bomsel {

class MainMenuController : public engine::Component {
 public:
  // One level of the map, in map order.
  struct MenuLevelParams {
    // The name of goSceneElement without its "_".
    std::string levelName;
    // The level's map object (a scene setting): named with "Scene_", with a 2D box collider.
    engine::Handle<engine::GameObject> goSceneElement;
    // The sprite of the last active descendant whose name contains "_photoPos".
    engine::Handle<engine::SpriteRenderer> spriteDefaultPhoto;
    // The path on the object named "Way" + levelName.
    engine::Handle<MenuWay> currentWayToMe;
    bool isThisLevelPassed = false;
    bool isThisNextLevel = false;
    bool isLevelUnlocked = false;
  };

  enum class MenuState { none = 0, mainMenu = 1, map = 2 };

  // Shown on an age press (unless a photo return is pending) and when a photo return starts.
  engine::Handle<engine::GameObject> myLoadingObj;
  static inline engine::GameStatic<engine::Handle<MainMenuController>> Instance;
  // The next menu start plays the photo's flight into the album (set by a level's photo).
  static inline engine::GameStatic<bool> sIsReturnPhotoNeed = false;
  // The map name of the level just photographed.
  static inline engine::GameStatic<std::string> sScenePhotoName;
  // A tap on any collider counts as a level tap.
  bool isDebug = false;
  std::vector<MenuLevelParams> mas_levelsSequence;
  MenuState currentMenuState = MenuState::none;
  engine::Handle<engine::Button> ButtonAge2;
  engine::Handle<engine::Button> ButtonAge4;
  engine::Handle<engine::Animator> _age2Animator;
  engine::Handle<engine::Animator> _age4Animator;
  engine::Handle<engine::Animator> animBook_Menu;
  engine::Handle<engine::Animator> animFoto;
  engine::Handle<engine::GameObject> PromoUIBoxAnimated_Right;
  engine::Handle<engine::GameObject> LangPanel;
  engine::Handle<engine::GameObject> SettingsOverflowHolder;
  // Every object whose name contains "Scene_", found when the menu is created.
  std::vector<engine::Handle<engine::GameObject>> mas_sceneButtons;
  engine::Handle<engine::Camera> curCamera;
  engine::Handle<PlayerController> tamsiController;
  engine::Handle<PlayerController> ferloController;
  engine::Handle<PlayerController> mamaController;
  engine::Handle<PlayerController> papaController;
  // A character raised its animation-ended event while the menu exists; never reset.
  bool shotdone = false;
  float cameraTargetScale = 4.17f;
  engine::Vector3 cameraTargetPos = {};
  engine::RoutineHandle ieWayPlay;

  // Hides the four characters: the book's page has reached the middle of its turn.
  void BookMiddlePosEvent();
  // Whether any of the four characters is walking.
  bool GroupWalkCheck() const;

  // The level map. Evaluates every level from the progress keys.
  void DevineNextLevel();
  // Switches the 2D box collider of every "Scene_" object on or off.
  void TurnColliders(bool state);
  // Starts the path reveal (a running one is not stopped).
  void Way();
  // Stops the reveal kept last and hides every path.
  void HideWay();
  // Whether the level is passed or open.
  static bool isLevelAllowedToUse(const std::string& level);

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
  void LateUpdate() override;
  void OnDestroy() override;

 private:
  // The four characters, null where one is gone.
  std::array<PlayerController*, 4> Members() const;
  void PrepareLevels();
  void HidePaths();
  void DefineButtons();
  void OnAge2Pressed() { AgePressed(true); }
  void OnAge4Pressed() { AgePressed(false); }
  void AgePressed(bool younger);
  void SetAgeButtonsActive(bool active);
  void ShowCharsInStart();
  void ToAlbumView();
  void LoadTappedLevel(engine::GameObject& level);
  void LeaveMap();
  void OnRelayAnimationEnded();
  void OnCharacterAnimationEnded();

  engine::Routine WayPlay();
  engine::Routine StartPressed();
  engine::Routine SelectLevelAnim(engine::Handle<engine::Transform> level);
  engine::Routine SetSceneReturn();
  engine::Routine FinalEffect();
  engine::Routine DisablePhoto(engine::Handle<engine::GameObject> photo);
};

}  // namespace Bomsel
