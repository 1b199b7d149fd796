/*
 * Writes the match score into the win text, then chains a delayed call, a fade and a switch-off.
 * Without a text object nothing is scheduled; without a match the text keeps its old content.
 */
#include "volleyball/ui/win_panel.h"

#include "engine/animation/tween.h"
#include "engine/callback.h"
#include "volleyball/match/volleyball_controller.h"
#include "volleyball/shell/feature.h"

namespace volleyball {

void WinPanel::ShowPanel() {
  if (!Text)
    return;
  if (VolleyballController* match = VolleyballController::Instance.get())
    Text->text = match->Score->ToString();
  Feature::Invoke(kShownSeconds, engine::Callback<void()>::Bind(this, [this] {
                    // Time passes before each callback runs, so the handle is tested again before
                    // use.
                    if (!Text)
                      return;
                    engine::TweenManager::Current()
                        .Fade(Text.get(), 0, kFadeSeconds)
                        .OnComplete(engine::Callback<void()>::Bind(this, [this] {
                          if (Text)
                            Text->set_enabled(false);
                        }));
                  }));
}

}  // namespace volleyball
