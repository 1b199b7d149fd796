/*
 * Connects a subclass's OnValueChanged to the engine toggle on the same object. SetToggle writes
 * to that control, and its changes come back through the listener added in Awake, so a subclass
 * handles them in one place.
 */
#include "framework/ui/toggle_button.h"

#include "engine/animation/animator.h"
#include "engine/callback.h"
#include "engine/log.h"
#include "engine/objects/game_object.h"
#include "framework/ui/rect_transform_utils.h"

namespace Kelvo {

void ToggleButton::SetToggle(bool param) {
  // Before Awake, or on an object without a toggle, the handle is empty and the call does nothing.
  if (engine::Toggle* control = toggle.get())
    control->set_isOn(param);
}

void ToggleButton::Awake() {
  rectTransform = gameObject().rectTransform();
  toggle = gameObject().GetComponent<engine::Toggle>();
  if (engine::Toggle* control = toggle.get()) {
    control->onValueChanged.AddListener(
        engine::Callback<void(bool)>(this, &ToggleButton::OnValueChanged));
  } else {
    engine::Log::Error("ToggleButton: no Toggle on " + name());
  }
  // The toggle animates while the game is paused too.
  if (auto* animation = gameObject().GetComponent<engine::Animator>())
    animation->updateMode = engine::AnimatorUpdateMode::UnscaledTime;
  if (center_pivot && rectTransform)
    RectTransformUtils::CenterPivot(*rectTransform);
}

}  // namespace Kelvo
