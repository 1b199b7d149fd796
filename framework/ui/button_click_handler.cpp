/*
 * Gathers the button, rectangle and animator of its own object once, in Awake, so a subclass
 * supplies little more than its click reaction.
 */
#include "framework/ui/button_click_handler.h"

#include "engine/animation/animator.h"
#include "engine/callback.h"
#include "engine/log.h"
#include "engine/objects/game_object.h"
#include "framework/ui/rect_transform_utils.h"

namespace Kelvo {

void ButtonClickHandler::Awake() {
  rectTransform = gameObject().rectTransform();
  button = gameObject().GetComponent<engine::Button>();
  if (engine::Button* control = button.get()) {
    // The callback goes through the virtual method, so the subclass's override runs.
    control->onClick.AddListener(
        engine::Callback<void()>(this, &ButtonClickHandler::OnButtonClick));
  } else {
    engine::Log::Error("ButtonClickHandler: no Button on " + name());
  }
  // The button animates while the game is paused.
  if (auto* animator = gameObject().GetComponent<engine::Animator>())
    animator->updateMode = engine::AnimatorUpdateMode::UnscaledTime;
  // Needs `rectTransform` from above; an object without a rectangle skips this.
  if (center_pivot && rectTransform)
    RectTransformUtils::CenterPivot(*rectTransform);
}

}  // namespace Kelvo
