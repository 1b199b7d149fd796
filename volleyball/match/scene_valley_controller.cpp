/*
 * Starts the match through the menu, then polls the score each frame until a side passes 4. From
 * there a coroutine clears the panels and hands over to the photo.
 */
#include "volleyball/match/scene_valley_controller.h"

#include "engine/input.h"
#include "engine/objects/game_object.h"
#include "engine/platform.h"
#include "story/toolkit/static_params.h"
#include "volleyball/match/volleyball_controller.h"
#include "volleyball/ui/menu_controller.h"
#include "volleyball/ui/pause_panel.h"

namespace volleyball {

void SceneValleyController::Start() {
  menuController = gameObject().GetComponent<MenuController>();
  if (menuController)
    menuController->PlayButton_Click5();
}

void SceneValleyController::Update() {
  VolleyballController* match = VolleyballController::Instance.get();
  // A developer's key: the family's point, as the other keyboard keys of the story.
  if (match && engine::Application::isDebugBuild() &&
      engine::Input::Current().GetKeyDown(engine::KeyCode::F))
    ++match->Score->_firstPlayer;
  if (gameoverReached || !match)
    return;
  // Reading the points instead of waiting for OnScoreChange also catches the F key, which writes
  // _firstPlayer without raising it.
  if (match->Score->FirstPlayer() > 4 || match->Score->SecondPlayer() > 4) {
    // Set before the end sequence starts, so later frames return early and it runs once.
    gameoverReached = true;
    match->DoGameOVER();
    StartCoroutine(GameOverFinish());
  }
}

engine::Routine SceneValleyController::GameOverFinish() {
  if (engine::GameObject* pause = engine::GameObject::Find("PausePanel"))
    pause->SetActive(false);
  co_yield engine::WaitForSeconds(1);
  if (engine::GameObject* bar = engine::GameObject::Find("PanelInGame"))
    bar->SetActive(false);
  // The match is looked up again because it may have gone during the one-second wait.
  if (VolleyballController* match = VolleyballController::Instance.get()) {
    if (Interface* refs = match->Interface(); refs && refs->pausePanel)
      refs->pausePanel->HidePanel();
  }
  StartCoroutine(Bomsel::StaticParams::Photo("Scene11ValleyBall", "Scene12"));
}

}  // namespace volleyball
