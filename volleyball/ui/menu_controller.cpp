/*
 * Starts a match from the menu and links its opening steps by events. A normal start sets the
 * shared flags, moves the camera, then starts the clouds; GameStart ties the clouds' end to the
 * text and the text's end to the serve, so each step waits for the one before. The other handlers
 * open pages or the exit question, whose events switch the menu's button colliders.
 */
#include "volleyball/ui/menu_controller.h"

#include "engine/animation/ease.h"
#include "engine/animation/tween.h"
#include "engine/callback.h"
#include "engine/camera.h"
#include "engine/objects/game_object.h"
#include "engine/physics/collider2d.h"
#include "volleyball/match/dolphins_family_member.h"
#include "volleyball/match/volleyball_controller.h"
#include "volleyball/props/c_cloud_effect.h"
#include "volleyball/props/c_sound_controller.h"
#include "volleyball/props/c_text_effect.h"
#include "volleyball/shell/button.h"
#include "volleyball/ui/exit_panel.h"

namespace volleyball {
namespace {

constexpr float kCameraY = -0.4f;
constexpr float kCameraSeconds = 0.5f;
constexpr int kPhrases = 3;

}  // namespace

void MenuController::GameInitor() {
  ExitPanel* exit = Interface ? Interface->exitPanel.get() : nullptr;
  if (!exit)
    return;
  exit->OnOpen += engine::Callback<void()>::Bind(this, [this] { EnabledButtons(false); });
  exit->OnHide += engine::Callback<void()>::Bind(this, [this] { EnabledButtons(true); });
}

void MenuController::GameStart() {
  Instance = this;
  // The pause panel's restart starts these same clouds, so this chain also leads to the serve
  // after a restart.
  if (_clouds) {
    _clouds->OnComplete += engine::Callback<void()>::Bind(this, [this] {
      if (_text)
        _text->f_Start(kPhrases);
    });
  }
  if (_text) {
    _text->OnComplete += engine::Callback<void()>::Bind(this, [] {
      if (VolleyballController* match = VolleyballController::Instance.get())
        match->InitBall(nullptr);
    });
  }
}

void MenuController::OnDestroy() {
  // Cleared only while it still points here, so a controller that has since registered itself in
  // GameStart is kept.
  if (Instance.get() == this)
    Instance.reset();
}

void MenuController::PlayButton_Click5() {
  C_SoundController::f_PlaySound("menu2");
  isEasy = false;
  // The flags come before the camera check: without a main camera the match still counts as on,
  // but nothing glides and the clouds are not started from here.
  _state = GameState::Game;
  IsGame = true;
  DolphinsFamilyMember::Probability = 1;
  engine::Camera* camera = engine::Camera::main();
  if (!camera)
    return;
  engine::Transform& eye = camera->transform();
  // The camera keeps its own z, so the glide changes only x and y.
  const engine::Vector3 target = {0, kCameraY, eye.position().z};
  engine::TweenManager::Current()
      .Move(&eye, target, kCameraSeconds)
      .SetEase(engine::Ease::Linear)
      .OnComplete(engine::Callback<void()>::Bind(this, [this] {
        // Read when the glide ends, not at the press, so a change of isFirstStart during that half
        // second counts.
        if (VolleyballController::isFirstStart && _clouds)
          _clouds->f_Start();
      }));
}

void MenuController::PlayButton_Click2() {
  C_SoundController::f_PlaySound("menu2");
  isEasy = true;
  _state = GameState::Game;
  IsGame = true;
  DolphinsFamilyMember::Probability = 1;
}

void MenuController::SiteButton_Click() {
  Kelvo::OpenURL::Open(kPublisherPage);
}

void MenuController::f_Site() {
  Kelvo::OpenURL::Open(URL);
}

void MenuController::f_Rate() {
  Kelvo::OpenURL::Open(kRatePage);
}

void MenuController::ExitButton_Click() {
  if (Interface && Interface->exitPanel)
    Interface->exitPanel->ShowPanel();
}

void MenuController::EnabledButtons(bool enable) {
  if (!Interface)
    return;
  for (const auto& button : Interface->Buttons) {
    if (!button)
      continue;
    if (auto* collider = button->gameObject().GetComponent<engine::BoxCollider2D>())
      collider->set_enabled(enable);
  }
}

}  // namespace volleyball
