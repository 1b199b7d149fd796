/*
 * Showing and hiding the hint are a pair: the first lifts the player, the ball and the dots to one
 * sorting layer and disables the game, the second puts them on their usual layers and enables it
 * again. _currentP carries the player from one to the other. The ball and the match are looked up
 * afresh through the match instance, and whatever is absent is skipped.
 */
#include "volleyball/props/c_tuturial.h"

#include "engine/io/preferences.h"
#include "engine/objects/sprite_renderer.h"
#include "volleyball/match/ball.h"
#include "volleyball/match/player.h"
#include "volleyball/match/volleyball_controller.h"

namespace volleyball {
namespace {

constexpr float kHandRise = 0.8f;

// Null when there is no match, no interface or no ball, so callers test just the result.
Ball* MatchBall() {
  VolleyballController* match = VolleyballController::Instance.get();
  Interface* refs = match ? match->Interface() : nullptr;
  return refs ? refs->ball.get() : nullptr;
}

}  // namespace

engine::Routine C_Tuturial::SetLayer(engine::Handle<engine::Transform> root, const char* layer) {
  if (!root)
    co_return;
  for (engine::Transform* child : root->children()) {
    if (auto* sprite = child->gameObject().GetComponent<engine::SpriteRenderer>())
      sprite->sortingLayerName = layer;
    // Each child that has children gets a routine of its own, which carries the layer down to any
    // depth.
    if (child->childCount() > 0)
      StartCoroutine(SetLayer(child, layer));
  }
}

void C_Tuturial::SetDotsLayer(const char* layer) {
  Ball* ball = MatchBall();
  if (!ball || !ball->tracker())
    return;
  for (const auto& dot : ball->tracker()->dots()) {
    if (dot)
      dot->sortingLayerName = layer;
  }
}

void C_Tuturial::f_ActiveTutor(Player* _player) {
  if (!_player)
    return;
  gameObject().SetActive(true);
  if (_hand) {
    const engine::Vector3 at = _player->transform().position();
    // A player at y 1 puts the hand at 1.8.
    _hand->transform().set_position({at.x, at.y + kHandRise, at.z});
  }
  _currentP = _player;
  StartCoroutine(SetLayer(&_player->transform(), "timer"));
  Ball* ball = MatchBall();
  if (ball)
    StartCoroutine(SetLayer(&ball->transform(), "timer"));
  // Stored when the hint appears, not when it is dismissed.
  engine::Preferences::Current().SetInt("firstHit", 1);
  if (VolleyballController* match = VolleyballController::Instance.get())
    match->GameEnable(false);
  SetDotsLayer("timer");
}

void C_Tuturial::f_DeActiveTutor() {
  if (_currentP)
    StartCoroutine(SetLayer(&_currentP->transform(), "Default"));
  if (Ball* ball = MatchBall())
    StartCoroutine(SetLayer(&ball->transform(), "Ball"));
  if (VolleyballController* match = VolleyballController::Instance.get())
    match->GameEnable(true);
  SetDotsLayer("Default");
  // The object goes off last, after the routines that restore the layers have been started on it.
  gameObject().SetActive(false);
}

}  // namespace volleyball
