/*
 * Keeps the match going in a loop: a finished fall raises OnBallFall, InitBall scores it and
 * places the ball, and Serve sends it to a dolphin, until a side has five points. GameInitor must
 * run before the first InitBall, as it makes the score and hooks up the event. The pause panel's
 * events hold and release the countdown, and closing the panel also restores the ball. Scene
 * objects are reached through Interface(), whose result can be null and is tested at each use.
 */
#include "volleyball/match/volleyball_controller.h"

#include "engine/animation/tween.h"
#include "engine/io/preferences.h"
#include "engine/log.h"
#include "engine/objects/particle_system.h"
#include "framework/audio/audio_controller_base.h"
#include "story/sound/sound_effects_controller.h"
#include "volleyball/match/ball.h"
#include "volleyball/match/dolphins_family_member.h"
#include "volleyball/match/menu_settings.h"
#include "volleyball/props/c_krab.h"
#include "volleyball/props/c_text_effect.h"
#include "volleyball/shell/feature.h"
#include "volleyball/ui/menu_controller.h"
#include "volleyball/ui/pause_panel.h"
#include "volleyball/ui/win_panel.h"

namespace volleyball {
namespace {

// The running menu's countdown text, or null.
C_TextEffect* Countdown() {
  // Looked up at every call, so the pause handlers follow whichever menu is current.
  MenuController* menu = MenuController::Instance.get();
  return menu ? menu->_text.get() : nullptr;
}

}  // namespace

// Finds the component on the first call and keeps the handle; while it is not found, each call
// tries again.
Interface* VolleyballController::Interface() {
  if (!_interface && _Interface)
    _interface = _Interface->gameObject().GetComponent<volleyball::Interface>();
  return _interface.get();
}

void VolleyballController::Awake() {
  GameController::Awake();
  Kelvo::Audio::AudioControllerBase::Play(std::vector<std::string>{"sealoop"}).Loop(true).Start();
}

void VolleyballController::SelectebleInit() {
  _selecteble = std::make_unique<SelectSelecteble<Player>>();
}

void VolleyballController::GameInitor() {
  if (engine::Preferences::Current().HasKey("firstHit"))
    isFirsHit = false;
  isFirstStart = true;
  Instance = this;
  Score = std::make_unique<volleyball::Score>();
  // Subscribed before the pause panel is looked for, so scoring works even when the early return
  // below is taken.
  Player::OnBallFall += engine::Callback<void(Player*)>(this, &VolleyballController::InitBall);
  volleyball::Interface* refs = Interface();
  PausePanel* pause = refs ? refs->pausePanel.get() : nullptr;
  if (!pause) {
    engine::Log::Error("VolleyballController: the scene has no pause panel to follow");
    return;
  }
  pause->OnOpen += engine::Callback<void()>::Bind(this, [] {
    if (C_TextEffect* text = Countdown()) {
      text->isPause = true;
      engine::TweenManager::Current().PauseTweensOf(&text->transform());
    }
  });
  pause->OnHide += engine::Callback<void()>::Bind(this, [this] {
    GameEnable(true);
    if (C_TextEffect* text = Countdown()) {
      text->isPause = false;
      engine::TweenManager::Current().PlayTweensOf(&text->transform());
    }
  });
}

// Marks the computer's dolphins active as the match starts.
void VolleyballController::GameStart() {
  if (!CrossSetings::MenuSetings::IsSingle)
    return;
  if (volleyball::Interface* refs = Interface()) {
    for (const auto& dolphin : refs->Dolphins) {
      if (dolphin)
        dolphin->State = Player::PlayerState::Active;
    }
  }
}

void VolleyballController::Update() {
  if (_selecteble)
    _selecteble->Select();
}

void VolleyballController::OnDestroy() {
  // Cleared only if it still points here, so a newer controller that has taken over Instance is
  // kept.
  if (Instance.get() == this)
    Instance.reset();
  // Player::OnBallFall is static and not owned by this object, so the handler has to be taken off
  // by the same object and method that added it.
  Player::OnBallFall -= engine::Callback<void(Player*)>(this, &VolleyballController::InitBall);
}

// Scores a fall and prepares the next serve. The point goes to the side opposite the sender: at 3
// : 4, a family member's miss makes it 3 : 5, IsWin holds and Win runs with no further serve. A
// null sender scores nothing and only serves.
void VolleyballController::InitBall(Player* sender) {
  // Every serve is nearly sure to be caught; the family's next catch lowers the chance again.
  DolphinsFamilyMember::Probability = 0.995f;
  _whoSubmit.reset();
  if (sender) {
    if (sender->IsFamily())
      Score->set_SecondPlayer(static_cast<int16_t>(Score->SecondPlayer() + 1));
    else
      Score->set_FirstPlayer(static_cast<int16_t>(Score->FirstPlayer() + 1));
    if (_krab)
      _krab->f_KrabGol();
  }
  if (Score->IsWin()) {
    Win();
    return;
  }
  volleyball::Interface* refs = Interface();
  Ball* ball = refs ? refs->ball.get() : nullptr;
  if (!ball) {
    engine::Log::Error("VolleyballController: the scene has no ball to serve");
    return;
  }
  if (isFirstStart) {
    ball->transform().localPosition = {0, 7, 1};
    isFirstStart = false;
  } else {
    ball->SetPosition({0, 0, 1});
  }
  ball->transform().localScale = {1, 1, 1};
  Feature::Invoke(0, engine::Callback<void()>(this, &VolleyballController::Serve));
}

// Checks the references again because it runs through Feature::Invoke, not straight from
// InitBall's own checks.
void VolleyballController::Serve() {
  volleyball::Interface* refs = Interface();
  if (!refs || !refs->ball)
    return;
  std::vector<Player*> dolphins;
  for (const auto& dolphin : refs->Dolphins) {
    if (dolphin)
      dolphins.push_back(dolphin.get());
  }
  if (Player* receiver = Feature::Some(dolphins))
    refs->ball->Flight(receiver, {});
  else
    engine::Log::Error("VolleyballController: no dolphin to serve to");
}

void VolleyballController::PlayFireworks() {
  if (!_effects)
    return;
  for (engine::Transform* child : _effects->transform().children()) {
    for (auto* fireworks :
         child->gameObject().GetComponentsInChildren<engine::ParticleSystem>(true))
      fireworks->Play();
  }
}

// The shadow is switched off on its own, besides the ball's object.
void VolleyballController::HideBall() {
  volleyball::Interface* refs = Interface();
  if (!refs || !refs->ball)
    return;
  refs->ball->gameObject().SetActive(false);
  if (refs->ball->_shadow)
    refs->ball->_shadow->set_enabled(false);
}

// Fireworks need a family lead: 5 : 3 plays them, 3 : 5 does not. The panel and the sound come
// either way.
void VolleyballController::Win() {
  if (Score->FirstPlayer() > Score->SecondPlayer())
    PlayFireworks();
  HideBall();
  if (volleyball::Interface* refs = Interface(); refs && refs->winPanel)
    refs->winPanel->ShowPanel();
  Bomsel::SoundEffectsController::Play_By_Name("count");
}

// Called by the scene controller once a score is above 4, including after Win has run for the same
// point. Unlike Win, it plays the fireworks whoever leads.
void VolleyballController::DoGameOVER() {
  PlayFireworks();
  HideBall();
  Bomsel::SoundEffectsController::Play_By_Name("count");
}

void VolleyballController::GameEnable(bool enable) {
  volleyball::Interface* refs = Interface();
  if (!refs || !refs->ball)
    return;
  if (enable)
    refs->ball->Restore();
  else
    refs->ball->Pause();
}

}  // namespace volleyball
