// Elements a player can tap: buttons and toggles, with their change events.
//
// Press() is what a tap does; the event system calls it when a click of the left button (or a
// finger) lands on the element. It acts only when the element's component is enabled, its
// object is active in the hierarchy and the element is interactable, as a tap cannot reach
// anything else.
//
//   Button* play = go->AddComponent<Button>();
//   play->onClick.AddListener(Callback<void()>(this, &Menu::OnPlay));
//   play->Press();
#pragma once

#include "engine/objects/cloneable.h"
#include "engine/objects/component.h"
#include "engine/objects/object.h"
#include "engine/ui/graphic.h"
#include "engine/ui/pointer_events.h"
#include "engine/ui/ui_event.h"

namespace engine {

class Selectable : public Component {
 public:
  // How the target graphic shows the states (normal, highlighted, pressed, disabled).
  enum class Transition { None, ColorTint, SpriteSwap, Animation };

  bool interactable = true;
  Transition transition = Transition::ColorTint;
  Handle<Graphic> targetGraphic;

 protected:
  bool AcceptsPress() const { return interactable && isActiveAndEnabled(); }
  void RemapReferences(const CloneMap& map) override { map.Remap(targetGraphic); }
};

class Button : public Cloneable<Button, Selectable>, public IPointerClickHandler {
 public:
  UIEvent<> onClick;

  void Press();
  void OnPointerClick(PointerEventData& eventData) override;

 protected:
  void RemapReferences(const CloneMap& map) override;
};

class Toggle : public Cloneable<Toggle, Selectable>, public IPointerClickHandler {
 public:
  // How `graphic` follows the state: not at all, or by fading in and out.
  enum class ToggleTransition { None, Fade };

  bool isOn() const { return is_on_; }
  // Sets the state; onValueChanged is raised only when it changes.
  void set_isOn(bool value);
  void SetIsOnWithoutNotify(bool value) { is_on_ = value; }
  // Flips the state.
  void Press();
  void OnPointerClick(PointerEventData& eventData) override;

  // The mark shown while the toggle is on.
  Handle<Graphic> graphic;
  ToggleTransition toggleTransition = ToggleTransition::Fade;
  UIEvent<bool> onValueChanged;

 protected:
  void RemapReferences(const CloneMap& map) override;

 private:
  bool is_on_ = false;
};

}  // namespace engine
