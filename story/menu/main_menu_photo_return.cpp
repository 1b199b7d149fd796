// What the menu plays after a level's photo: the new photo flies into the album, and after the
// last level the family's closing dance on the book.
#include <string>

#include "engine/log.h"
#include "engine/objects/transform.h"
#include "story/menu/main_menu_controller.h"
#include "story/toolkit/helpers.h"
#include "story/toolkit/static_params.h"

namespace Bomsel {
namespace {

// Compared by name because the chain has no end to detect: NextLevel("Scene12") gives "Scene11",
// not an empty name.
constexpr const char* kLastLevel = "Scene12";

void Show(std::string_view name, bool active) {
  if (engine::GameObject* object = Helpers::Find(name))
    object->SetActive(active);
}

}  // namespace

engine::Routine MainMenuController::SetSceneReturn() {
  // Without a pending photo the routine changes nothing and ends after one frame.
  if (!sIsReturnPhotoNeed) {
    co_yield nullptr;
    co_return;
  }
  // A copy, so neither the two-second wait nor the clearing below can change the name in use.
  const std::string level = sScenePhotoName;
  if (myLoadingObj)
    myLoadingObj->SetActive(true);
  ToAlbumView();
  TurnColliders(false);
  if (LangPanel)
    LangPanel->SetActive(false);
  if (PromoUIBoxAnimated_Right)
    PromoUIBoxAnimated_Right->SetActive(false);
  if (animFoto) {
    animFoto->gameObject().SetActive(true);
    animFoto->Play("PhotoEnd");
  }
  // Goes straight to the open book, without the page turn that StartPressed plays.
  if (animBook_Menu)
    animBook_Menu->Play("BookOpenedIdle");
  const engine::Handle<engine::GameObject> photo = Helpers::Find(level + "_isPhoto");
  if (photo) {
    photo->SetActive(true);
    // Above the family's orders of 20 to 80 set in Start; the 100 used during the flight still is.
    StaticParams::SetOrderInLayer(&photo->transform(), 200);
  } else {
    engine::Log::Warning("MainMenuController: the album has no photo \"" + level + "_isPhoto\"");
  }
  // Called directly, because the state is not map yet and the relay event would be ignored. The
  // flags it reads come from the evaluation in Start.
  Way();

  co_yield engine::WaitForSeconds(2);
  const engine::GameObject* target = Helpers::Find(level + "_photoPos");
  if (photo && target) {
    StaticParams::SetOrderInLayer(&photo->transform(), 100);
    // Turning, moving and scaling run side by side, and DisablePhoto hides the photo five seconds
    // after they start.
    StartCoroutine(StaticParams::Rotate(&photo->transform(), &target->transform()));
    StartCoroutine(StaticParams::MoveToCorrectPlace(&photo->transform(), &target->transform(), 10));
    StartCoroutine(StaticParams::Scale(&photo->transform(), {1, 1, 1}, 8));
    StartCoroutine(DisablePhoto(photo));
  }
  // The statics outlive this menu, so both are cleared here; otherwise the next menu start would
  // play the same return again.
  sIsReturnPhotoNeed = false;
  engine::Log::Info("sScenePhotoName " + level);
  const bool last = level == kLastLevel;
  if (last)
    StartCoroutine(FinalEffect());
  sScenePhotoName.clear();
  DevineNextLevel();
  currentMenuState = MenuState::map;
  SetAgeButtonsActive(false);
  // FinalEffect needs the map closed to taps, but the evaluation just above has switched the
  // colliders of passed and open levels on again.
  if (last)
    TurnColliders(false);
}

engine::Routine MainMenuController::DisablePhoto(engine::Handle<engine::GameObject> photo) {
  co_yield engine::WaitForSeconds(5);
  if (photo)
    photo->SetActive(false);
}

engine::Routine MainMenuController::FinalEffect() {
  if (tamsiController && tamsiController->animPlayer)
    tamsiController->animPlayer->applyRootMotion = false;
  // Where each one's feet stand for the dance.
  const struct {
    // References to the component's own handles, so after each wait the tests below see whether a
    // character has gone in the meantime.
    const engine::Handle<PlayerController>& character;
    engine::Vector3 at;
  } places[] = {{tamsiController, {-0.49462f, -0.94f, 0}},
                {ferloController, {12.77972f, -3.54225f, 0}},
                {mamaController, {13.55f, -0.50538f, 0}},
                {papaController, {-13.8f, 1.77f, 0}}};
  for (const auto& place : places) {
    if (!place.character)
      continue;
    // Detached from the page first, so that closing the book does not carry the character along.
    place.character->transform().SetParent(nullptr, true);
    place.character->transform().set_position(place.at);
  }
  SetAgeButtonsActive(false);
  TurnColliders(false);
  co_yield engine::WaitForSeconds(5);

  if (animBook_Menu)
    animBook_Menu->Play("Close_book_menu");
  TurnColliders(false);
  // The reveal begun by SetSceneReturn may still be running. The mainMenu state set next keeps the
  // closing book from starting a new one.
  HideWay();
  currentMenuState = MenuState::mainMenu;
  // A smaller orthographic size shows less of the scene: from the album's 5 to 2.24 is a move in
  // close.
  cameraTargetScale = 2.24f;
  cameraTargetPos = {-0.4f, 1.28f, -10};
  co_yield engine::WaitForSeconds(2);

  Show("PageSideLeft", true);
  Show("PageSideRight", true);
  // ShowCharsInStart left them inactive; they have to be active before their animations and walks
  // start.
  for (const auto& place : places) {
    if (place.character)
      place.character->gameObject().SetActive(true);
  }
  if (tamsiController && tamsiController->animPlayer) {
    tamsiController->animPlayer->applyRootMotion = false;
    tamsiController->playerAnim->Play("tamsifinal");
  }
  const struct {
    const engine::Handle<PlayerController>& character;
    const char* point;
  } runs[] = {
      {ferloController, "Way_Ferlo"}, {mamaController, "Way_mama"}, {papaController, "Way_papa"}};
  // Tamsi plays its own animation in place, while the other three run to the points where
  // ShowCharsInStart stands them.
  for (const auto& run : runs) {
    if (!run.character)
      continue;
    run.character->WalkSetWalkAnimType(WalkAnimType::Run);
    if (run.character->animPlayer)
      run.character->animPlayer->SetBool("final", true);
    run.character->Walk(run.point);
  }
  const auto shot = [this] { return shotdone; };
  // One character's ended event is enough; the wait does not count all three runners.
  co_yield engine::WaitUntil(shot);

  // Stops the runners' animation before the splash appears.
  for (const auto& run : runs) {
    if (run.character && run.character->animPlayer)
      run.character->animPlayer->set_enabled(false);
  }
  Show("SplashPhoto", true);
  co_yield engine::WaitForSeconds(0.1f);

  Show("SplashPhoto", false);
  cameraTargetScale = 2;
  cameraTargetPos = {-0.4f, 0.65f, -10};
  co_yield engine::WaitForSeconds(1);

  cameraTargetScale = 4.17f;
  cameraTargetPos = {0, 0.58f, -10};
  Show("PageSideLeft", false);
  Show("PageSideRight", false);
  // The state is mainMenu already, so AgePressed accepts a press from here on.
  SetAgeButtonsActive(true);
  if (tamsiController && tamsiController->animPlayer)
    tamsiController->animPlayer->applyRootMotion = true;
  // Back under the page as in ShowCharsInStart, so the family goes with it at the next page turn.
  if (engine::GameObject* page = Helpers::Find("List_1")) {
    for (const auto& place : places) {
      if (place.character)
        place.character->transform().SetParent(&page->transform(), true);
    }
  }
  if (LangPanel)
    LangPanel->SetActive(true);
  if (PromoUIBoxAnimated_Right)
    PromoUIBoxAnimated_Right->SetActive(true);
  if (SettingsOverflowHolder)
    SettingsOverflowHolder->SetActive(true);
}

}  // namespace Bomsel
