/*
 * Finds the panel's visible part and its two buttons by name in one pass over the hierarchy, and
 * passes each press on through a static event.
 */
#include "scenes/scene08/scene8_difficulty_panel.h"

#include "engine/callback.h"
#include "engine/objects/transform.h"
#include "engine/ui/selectable.h"

namespace Bomsel {

void Scene8_DifficultyPanel::Awake() {
  instance = this;
  // Inactive objects are included, because the buttons may sit in a part that is already hidden.
  // Hiding the visible part during the pass does not disturb it.
  for (engine::Transform* part :
       gameObject().GetComponentsInChildren<engine::Transform>(/*include_inactive=*/true)) {
    engine::GameObject& object = part->gameObject();
    auto* button = object.GetComponent<engine::Button>();
    if (object.name().find("Obj") != std::string::npos) {
      panelObj = &object;
      object.SetActive(false);
    } else if (object.name() == "ButtonEasy" && button) {
      button->onClick.AddListener(engine::Callback<void()>(this, &Scene8_DifficultyPanel::OnEasy));
    } else if (object.name() == "ButtonHard" && button) {
      button->onClick.AddListener(engine::Callback<void()>(this, &Scene8_DifficultyPanel::OnHard));
    }
  }
}

void Scene8_DifficultyPanel::Show(bool show) {
  if (show) {
    if (panelObj)
      panelObj->SetActive(true);
  } else {
    StartCoroutine(IeHide());
  }
}

engine::Routine Scene8_DifficultyPanel::IeHide() {
  co_yield engine::WaitForSeconds(0.2);
  // Tested after the wait, since the object may be gone by then.
  if (panelObj)
    panelObj->SetActive(false);
}

}  // namespace Bomsel
