// The lunch tray's easy/hard choice: a panel with the buttons "ButtonEasy" and "ButtonHard"
// inside its visible part (the descendant whose name contains "Obj", hidden until shown). It
// only reports which button was pressed; the level controller decides what a choice means.
// The buttons stay pressable while the panel shows, so a second press reports again.
//
//   Scene8_DifficultyPanel::OnDifficultySelect += engine::Callback<void(bool)>(this, &L::OnPick);
//   Scene8_DifficultyPanel::instance->Show(true);
//   StartCoroutine(Scene8_DifficultyPanel::instance->IeHide());
#pragma once

#include "engine/objects/component.h"
#include "engine/objects/game_object.h"
#include "engine/objects/game_static.h"
#include "engine/objects/object.h"
#include "engine/time/routine.h"
#include "framework/services/safe_event.h"

namespace Bomsel {

class Scene8_DifficultyPanel : public engine::Component {
 public:
  using DifficultySelect = void(bool isEasy);

  static inline engine::GameStatic<Kelvo::SafeEvent<DifficultySelect>> OnDifficultySelect{
      "Scene8_DifficultyPanel"};
  static inline engine::GameStatic<engine::Handle<Scene8_DifficultyPanel>> instance;

  engine::Handle<engine::GameObject> panelObj;

  // True shows the panel at once; false hides it 0.2 s later.
  void Show(bool show);
  engine::Routine IeHide();
  // Does nothing: each button reports its own choice.
  void OnButtonClick() {}

 protected:
  void Awake() override;

 private:
  void OnEasy() { OnDifficultySelect.Invoke(true); }
  void OnHard() { OnDifficultySelect.Invoke(false); }
};

}  // namespace Bomsel
