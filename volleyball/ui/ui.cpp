/*
 * Copies the match's score into the text held by the match's interface, once at the start and then
 * on each score change.
 */
#include "volleyball/ui/ui.h"

#include "engine/callback.h"
#include "volleyball/match/menu_settings.h"
#include "volleyball/match/volleyball_controller.h"

namespace volleyball {

void Ui::Start() {
  VolleyballController* match = VolleyballController::Instance.get();
  if (match) {
    // Filled by hand first, so the text is right before any change is announced.
    ScoreUpdate(*match->Score);
    match->Score->OnScoreChange += engine::Callback<void(Score&)>(this, &Ui::ScoreUpdate);
  }
  if (DolphinSkisl)
    DolphinSkisl->SetActive(!CrossSetings::MenuSetings::IsSingle);
}

void Ui::ScoreUpdate(Score& score) {
  VolleyballController* match = VolleyballController::Instance.get();
  Interface* refs = match ? match->Interface() : nullptr;
  if (refs && refs->UiScoreText)
    refs->UiScoreText->text = score.ToString();
}

}  // namespace volleyball
