// A scene object that takes part in the ordered stack of overlay views: it joins the stack when
// enabled and leaves it when disabled or destroyed, and the stack shows or hides it by activating
// or deactivating its object.
//
// The activation that the stack itself causes neither adds nor removes the view, so an object
// hidden by the stack and shown again stays one entry.
//
//   auto* panel = engine::GameObject::Create("DialoguePanel")->AddComponent<OrderedGameObject>();
//   panel->gameObject().SetActive(false);  // leaves the stack; what lay below is shown again
#pragma once

#include <cstdint>

#include "engine/objects/component.h"
#include "framework/ui/ordered_views_manager.h"

namespace Kelvo {

class OrderedGameObject : public engine::Component, public IOrderedView {
 public:
  void OnVisibilityChanged(bool visible) override;

  // The order it joins the stack with; 0 is on top.
  int32_t order = 0;
  // Set while the stack changes the object's activation, so that change is not taken as joining
  // or leaving.
  bool ignoreNext = false;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
};

}  // namespace Kelvo
