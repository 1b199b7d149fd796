/*
 * Freezes the match behind a sliding panel and decides what its buttons do next. Showing it writes
 * the score and picks the button picture before the slide, so both are right as the panel appears.
 * The play button then depends on the score: a running match only needs the panel hidden, while a
 * won one is reset and sent through the clouds again.
 */
#include "volleyball/ui/pause_panel.h"

#include "engine/callback.h"
#include "engine/objects/game_object.h"
#include "engine/objects/particle_system.h"
#include "engine/objects/scene.h"
#include "framework/game/scene_loader.h"
#include "framework/game/scenes.h"
#include "volleyball/match/ball.h"
#include "volleyball/match/volleyball_controller.h"
#include "volleyball/props/c_cloud_effect.h"
#include "volleyball/ui/menu_controller.h"

namespace volleyball {

void PausePanel::ShowPanel() {
  VolleyballController* match = VolleyballController::Instance.get();
  if (match) {
    if (ScoreText)
      ScoreText->text = match->Score->ToString();
    if (PlayRestartButton)
      PlayRestartButton->sprite = ButtonSprites[match->Score->IsWin() ? 0 : 1];
    match->GameEnable(false);
  }
  Panel::ShowPanel();
}

void PausePanel::ShowPanel(engine::Collider2D* sender) {
  if (sender) {
    // Switched off so the same control cannot be pressed again while the panel is up; the handle
    // lets the OnHide callback switch it back on.
    sender->set_enabled(false);
    _sender = sender;
  }
  ShowPanel();
}

void PausePanel::Awake() {
  Panel::Awake();
  OnHide += engine::Callback<void()>::Bind(this, [this] {
    if (_sender)
      _sender->set_enabled(true);
    _sender.reset();
  });
}

void PausePanel::OnMenu_ButtonClick() {
  GameController::_state = GameState::Menu;
  // IsGame is static and GameController::Awake resets only _state, so left set it would send the
  // menu's panels to (0, 0, 0) instead of (0, 8, 0).
  MenuController::IsGame = false;
  Kelvo::SceneLoader::SwitchToScene(Kelvo::Scenes::MainMenu,
                                    Kelvo::SceneManagement::TransitionMethod::Default, -1,
                                    engine::LoadSceneMode::Single);
}

void PausePanel::OnPlayRestart_ButtonClick() {
  VolleyballController* match = VolleyballController::Instance.get();
  // The win must be tested before the scores are zeroed below, because IsWin is asked of that same
  // score.
  if (!match || !match->Score->IsWin()) {
    HidePanel();
    return;
  }
  VolleyballController::isFirstStart = true;
  HidePanel();
  GameController::_state = GameState::Game;
  match->Score->set_FirstPlayer(0);
  match->Score->set_SecondPlayer(0);
  if (MenuController* menu = MenuController::Instance.get(); menu && menu->_clouds) {
    // The clouds go back to their start before they run again; their end then starts the countdown
    // and the serve through MenuController's callbacks.
    menu->_clouds->f_ReturnToStartPos();
    menu->_clouds->f_Start();
  }
  if (match->_effects) {
    for (auto* fireworks : match->_effects->GetComponentsInChildren<engine::ParticleSystem>(true))
      fireworks->Stop();
  }
  if (Interface* refs = match->Interface(); refs && refs->ball) {
    refs->ball->gameObject().SetActive(true);
    if (refs->ball->_shadow)
      refs->ball->_shadow->set_enabled(true);
  }
}

}  // namespace volleyball
