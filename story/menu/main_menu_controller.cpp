// The menu's life: creation, the first frame, the age buttons and the page turn, level taps,
// the camera's easing and the developer key. The level map is in level_map.cpp, the photo
// return and the final dance in main_menu_photo_return.cpp.
#include "story/menu/main_menu_controller.h"

#include <string>

#include "engine/input.h"
#include "engine/io/preferences.h"
#include "engine/log.h"
#include "engine/objects/transform.h"
#include "engine/platform.h"
#include "engine/time/time.h"
#include "engine/ui/ui_raycast.h"
#include "framework/analytics/analytics_manager.h"
#include "framework/game/scene_loader.h"
#include "framework/game/scenes.h"
#include "story/characters/family.h"
#include "story/menu/age_choice.h"
#include "story/progress/level_progress.h"
#include "story/relay/animator_event_targets.h"
#include "story/relay/on_animator_events.h"
#include "story/sound/sfx.h"
#include "story/toolkit/helpers.h"
#include "story/toolkit/pointer.h"
#include "story/toolkit/static_params.h"

namespace Bomsel {
namespace {

constexpr engine::Vector3 kFamilyPagePosition = {0, 0.58f, -10};
constexpr float kFamilyPageSize = 4.17f;
// Shared by the search that fills mas_sceneButtons and the tap test in Update, so both accept the
// same objects.
constexpr const char* kLevelPrefix = "Scene_";

void SetActive(const engine::Handle<engine::GameObject>& object, bool active) {
  if (object)
    object->SetActive(active);
}

template <class T>
void SetObjectActive(const engine::Handle<T>& component, bool active) {
  if (component)
    component->gameObject().SetActive(active);
}

}  // namespace

std::array<PlayerController*, 4> MainMenuController::Members() const {
  return {tamsiController.get(), ferloController.get(), mamaController.get(), papaController.get()};
}

void MainMenuController::Awake() {
  Kelvo::AnalyticsManager::game_mode = 0;
  Instance = this;
  // Comes before any evaluation: DevineNextLevel builds its progress keys from the level names
  // filled in here.
  PrepareLevels();
  // No link of the progress chain opens "Scene1", so the map's entry point is opened here.
  // Repeating it at each menu start only stores the same 1 again.
  LevelProgress::Open("Scene1");
  for (engine::GameObject* object : Helpers::FindAll(kLevelPrefix))
    mas_sceneButtons.emplace_back(object);
  OnAnimatorEvents::OnAnimationEnded +=
      engine::Callback<void()>(this, &MainMenuController::OnRelayAnimationEnded);
  PlayerController::OnAnimationEnded +=
      engine::Callback<void()>(this, &MainMenuController::OnCharacterAnimationEnded);
  AnimatorEventTargets::mainMenuBookMiddlePos =
      engine::Callback<void()>(this, &MainMenuController::BookMiddlePosEvent);
  curCamera = gameObject().GetComponent<engine::Camera>();
  // Only the target is set; LateUpdate brings the camera there from wherever it stands.
  cameraTargetPos = kFamilyPagePosition;
  SetObjectActive(_age2Animator, false);
  SetObjectActive(_age4Animator, false);
}

// Each callback is rebuilt from the same object and method as in Awake, which is what lets Remove
// find the one that was added.
void MainMenuController::OnDestroy() {
  OnAnimatorEvents::OnAnimationEnded.Remove(
      engine::Callback<void()>(this, &MainMenuController::OnRelayAnimationEnded));
  PlayerController::OnAnimationEnded.Remove(
      engine::Callback<void()>(this, &MainMenuController::OnCharacterAnimationEnded));
}

void MainMenuController::Start() {
  // The family's sprites in front of the book, Tamsi in front of them all.
  StaticParams::SetOrderInLayer("Bomsel_papa", 20);
  StaticParams::SetOrderInLayer("Bomsel_mama", 40);
  StaticParams::SetOrderInLayer("Tamsi", 80);
  StaticParams::SetOrderInLayer("Ferlo", 60);

  // HidePath reaches only the dots that MenuWay::Awake has collected, so this belongs in Start and
  // not in Awake.
  HidePaths();
  currentMenuState = MenuState::mainMenu;
  DefineButtons();
  // All colliders go off first, then the evaluation switches on those of passed and open levels.
  // The reverse order would leave the whole map dead to taps.
  TurnColliders(false);
  DevineNextLevel();
  // This routine and ShowCharsInStart both read sIsReturnPhotoNeed. The routine clears it only
  // after a two-second wait, so the call below still sees the pending return.
  StartCoroutine(SetSceneReturn());
  ShowCharsInStart();
}

void MainMenuController::DefineButtons() {
  if (ButtonAge2)
    ButtonAge2->onClick.AddListener(
        engine::Callback<void()>(this, &MainMenuController::OnAge2Pressed));
  if (ButtonAge4)
    ButtonAge4->onClick.AddListener(
        engine::Callback<void()>(this, &MainMenuController::OnAge4Pressed));
}

void MainMenuController::SetAgeButtonsActive(bool active) {
  SetObjectActive(ButtonAge2, active);
  SetObjectActive(ButtonAge4, active);
}

void MainMenuController::ShowCharsInStart() {
  // With a photo pending the book opens at the album, so the family stays hidden; FinalEffect
  // brings it back after the last level.
  if (sIsReturnPhotoNeed) {
    for (PlayerController* character : Members()) {
      if (character)
        character->gameObject().SetActive(false);
    }
    return;
  }
  if (tamsiController && tamsiController->animPlayer)
    tamsiController->animPlayer->applyRootMotion = true;
  engine::GameObject* page = Helpers::Find("List_1");
  if (!page)
    engine::Log::Warning("MainMenuController: the book has no page \"List_1\" for the family");
  const struct {
    const engine::Handle<PlayerController>& character;
    const char* point;
  } places[] = {{tamsiController, "Way_Tamsi"},
                {ferloController, "Way_Ferlo"},
                {mamaController, "Way_mama"},
                {papaController, "Way_papa"}};
  for (const auto& place : places) {
    if (!place.character)
      continue;
    engine::Transform& body = place.character->transform();
    // The parent changes first, keeping the world position, and the body then moves to its point
    // in world space. As children of the page the characters follow its movement. A missing point
    // leaves a character where it stands.
    if (page)
      body.SetParent(&page->transform(), true);
    if (engine::GameObject* point = Helpers::Find(place.point))
      body.set_position(point->transform().position());
  }
  if (tamsiController)
    tamsiController->WalkStop(WalkDirection::left);
  if (papaController)
    papaController->WalkStop(WalkDirection::left);
}

void MainMenuController::BookMiddlePosEvent() {
  for (PlayerController* character : Members()) {
    if (character)
      character->gameObject().SetActive(false);
  }
}

bool MainMenuController::GroupWalkCheck() const {
  return Bomsel::Family{tamsiController, ferloController, mamaController, papaController}
      .GroupWalkCheck();
}

void MainMenuController::AgePressed(bool younger) {
  // The state turns to map only half a second into StartPressed. Until then, the hiding of both
  // buttons at that routine's start keeps a second press out.
  if (currentMenuState != MenuState::mainMenu)
    return;
  engine::Preferences::Current().SetInt(kControlIsHardKey, younger ? 1 : 0);
  StartCoroutine(StartPressed());
  if (const auto& animator = younger ? _age2Animator : _age4Animator)
    animator->Play("AnButtonAgePressed");
  Kelvo::AnalyticsManager::game_mode = younger ? 2 : 5;
  if (!sIsReturnPhotoNeed)
    SetActive(myLoadingObj, true);
}

// Used by the age press and by the photo return. It changes only the easing targets, so the camera
// glides there over the following frames.
void MainMenuController::ToAlbumView() {
  cameraTargetScale = 5;
  cameraTargetPos = {0, 0, -10};
}

engine::Routine MainMenuController::StartPressed() {
  SetAgeButtonsActive(false);
  co_yield engine::WaitForSeconds(0.5f);
  if (animBook_Menu)
    animBook_Menu->Play("Start_book_menu");
  SetActive(PromoUIBoxAnimated_Right, false);
  // Set while the page is still turning: OnRelayAnimationEnded starts the path reveal only if it
  // finds the map state.
  currentMenuState = MenuState::map;
  // Needed again after Start, because LeaveMap switches every level collider off and only this
  // evaluation switches them back on.
  DevineNextLevel();
  ToAlbumView();
  SetActive(LangPanel, false);
  SetActive(PromoUIBoxAnimated_Right, false);
  SetActive(SettingsOverflowHolder, false);
}

void MainMenuController::OnRelayAnimationEnded() {
  // The event does not tell which animation ended, so the state decides. An end raised after
  // LeaveMap finds mainMenu and starts no reveal.
  if (currentMenuState == MenuState::map)
    Way();
}

void MainMenuController::OnCharacterAnimationEnded() {
  // Releases the wait in FinalEffect, whichever character raised the event.
  shotdone = true;
}

void MainMenuController::Update() {
  const engine::Input& input = engine::Input::Current();
  if (engine::Application::isDebugBuild() && input.GetKeyDown(engine::KeyCode::S))
    LeaveMap();
  if (currentMenuState != MenuState::map || !input.GetMouseButtonDown(0))
    return;
  // A press on the language panel or another user-interface element is not a map tap.
  if (engine::RaycastUI(input.mousePosition()))
    return;
  // Progress is not checked here: a locked level is kept out by its collider, which
  // DevineNextLevel switches off. With isDebug any hit object goes on to LoadTappedLevel, which
  // still refuses a name that is no scene.
  engine::Transform* hit = Pointer::ObjectUnder();
  if (hit && (isDebug || hit->name().find(kLevelPrefix) != std::string::npos))
    LoadTappedLevel(hit->gameObject());
}

void MainMenuController::LeaveMap() {
  if (animBook_Menu)
    animBook_Menu->Play("Close_book_menu");
  cameraTargetScale = kFamilyPageSize;
  cameraTargetPos = {0, 0.5799f, -10};
  TurnColliders(false);
  HideWay();
  currentMenuState = MenuState::mainMenu;
}

void MainMenuController::LoadTappedLevel(engine::GameObject& level) {
  // Starts before the name is checked, so even an object that names no scene answers the tap.
  StartCoroutine(SelectLevelAnim(&level.transform()));
  std::string name = level.name();
  std::erase(name, '_');
  const Kelvo::Scenes scene = Kelvo::ParseScene(name);
  if (scene == Kelvo::Scenes::None) {
    engine::Log::Warning("MainMenuController: \"" + level.name() + "\" names no scene to open");
    return;
  }
  Kelvo::SceneLoader::SwitchToScene(scene, Kelvo::SceneManagement::TransitionMethod::Default, -1,
                                    engine::LoadSceneMode::Single);
  SFX::Play("Кнопка нажималка", 1);
}

// The level must be alive at the start, since its scale is read without a test. That scale is the
// one to return to: from 1 the object grows towards 1.1 for 0.1 s, then shrinks back to 1 from
// wherever it got.
engine::Routine MainMenuController::SelectLevelAnim(engine::Handle<engine::Transform> level) {
  const engine::Vector3 scale = level->localScale;
  engine::RoutineHandle grow =
      StartCoroutine(StaticParams::Scale(level, {scale.x + 0.1f, scale.y + 0.1f, 0}, 4));
  co_yield engine::WaitForSeconds(0.1f);
  // Without this stop, two routines would pull the same scale in opposite directions.
  StopCoroutine(grow);
  // The scene switch started by the same tap may have destroyed the object during the wait.
  if (level)
    co_yield StaticParams::Scale(level, {scale.x, scale.y, 0}, 4);
}

void MainMenuController::LateUpdate() {
  engine::Camera* camera = curCamera.get();
  if (!camera)
    return;
  // A share of the remaining distance per frame, so the motion slows as it nears the target. At
  // 0.02 s a frame the factor is 0.04: going from 4.17 to 5, the size first gains about 0.033.
  const float factor = 2 * static_cast<float>(engine::Time::deltaTime());
  camera->orthographicSize = engine::Lerp(camera->orthographicSize, cameraTargetScale, factor);
  engine::Transform& place = camera->transform();
  place.set_position(engine::Lerp(place.position(), cameraTargetPos, factor));
}

}  // namespace Bomsel
