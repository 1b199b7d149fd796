/*
 * A coroutine steps through the phrases on the object's text mesh, each with its own shrink tween
 * and a wait of the same length. Start has to run before the countdown, as it keeps the scale that
 * every phrase is put back to.
 */
#include "volleyball/props/c_text_effect.h"

#include "engine/animation/tween.h"
#include "engine/objects/game_object.h"
#include "engine/objects/transform.h"
#include "story/sound/sound_effects_controller.h"

namespace volleyball {
namespace {

constexpr float kShrink = 1.0f / 15;
constexpr float kPhraseSeconds = 1;

}  // namespace

void C_TextEffect::Start() {
  if (auto* text = gameObject().GetComponent<engine::TextMesh>())
    text->sortingLayerName = "UI";
  _startScale = transform().localScale;
}

void C_TextEffect::Show(const std::string& text) {
  if (auto* mesh = gameObject().GetComponent<engine::TextMesh>())
    mesh->text = text;
}

void C_TextEffect::f_Start(float time) {
  StartCoroutine(f_StartTimer(time));
  if (!_phrazes.empty())
    Show(_phrazes.front());
}

engine::Routine C_TextEffect::f_StartTimer(float time) {
  Bomsel::SoundEffectsController::Play_By_Name("rstg");
  // A time of 3 gives passes 0, 1 and 2, and 2.5 also gives three; passes beyond the list show an
  // empty text.
  for (int n = 0; n < time; ++n) {
    Show(n < static_cast<int>(_phrazes.size()) ? _phrazes[n] : std::string());
    while (isPause)
      co_yield nullptr;
    engine::TweenManager::Current().Scale(&transform(), kShrink, kPhraseSeconds);
    co_yield engine::WaitForSeconds(kPhraseSeconds);
    // A pause set during the shrink is noticed only here, before the phrase is cleared.
    while (isPause)
      co_yield nullptr;
    transform().localScale = _startScale;
    Show("");
  }
  if (OnComplete)
    OnComplete.Invoke();
}

}  // namespace volleyball
