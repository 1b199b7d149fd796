// A scene object that leads out of the app, registered as an external link while it is enabled;
// the stack's show and hide notices run the callbacks set on it in the scene.
//
//   auto* link = go->AddComponent<ExternalLinkComponent>();  // enabled: registered on top
//   link->OnExternalLinkHide.AddListener(engine::Callback<void()>(strip, &Strip::Fold));
#pragma once

#include "engine/objects/component.h"
#include "engine/ui/ui_event.h"
#include "framework/ui/external_links_manager.h"

namespace Kelvo {

class ExternalLinkComponent : public engine::Component, public IExternalLinkView {
 public:
  bool IsStatic() const override { return is_static; }
  // Runs OnExternalLinkShow (true) or OnExternalLinkHide (false).
  void Show(bool param) override;
  // Registers or unregisters the link on demand, as enabling and disabling do.
  virtual void CreateLink();
  virtual void DestroyLink();

  bool is_static = false;
  engine::UIEvent<> OnExternalLinkHide;
  engine::UIEvent<> OnExternalLinkShow;

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace Kelvo
