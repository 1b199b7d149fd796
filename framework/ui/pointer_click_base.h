// The base of components that react to a click (a tap) on their user-interface object.
//
// A click reaches Click only while the selectable control on the same object (a button, a
// toggle), if there is one, is interactable: a tap on a disabled control does nothing.
//
//   class GoToSceneButton : public Kelvo::PointerClickBase {
//     void Click(engine::PointerEventData&) override { SceneLoader::SwitchToScene(target); }
//   };
#pragma once

#include "engine/objects/component.h"
#include "engine/objects/object.h"
#include "engine/ui/pointer_events.h"
#include "engine/ui/selectable.h"

namespace Kelvo {

class PointerClickBase : public engine::Component, public engine::IPointerClickHandler {
 public:
  void OnPointerClick(engine::PointerEventData& eventData) override;
  virtual void Click(engine::PointerEventData& eventData) = 0;

  // The selectable control on the same object, or none; looked up when the component is created.
  engine::Handle<engine::Selectable> selectable;

 protected:
  void Awake() override;
};

}  // namespace Kelvo
