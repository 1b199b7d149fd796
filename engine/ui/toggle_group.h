// Toggles of which at most one is on, such as a list of language flags: switching a member on
// switches the others off. A member switched off by itself stays off.
//
//   ToggleGroup* languages = list->AddComponent<ToggleGroup>();
//   languages->RegisterToggle(english);
//   languages->RegisterToggle(russian);
//   russian->set_isOn(true);  // english goes off
#pragma once

#include <vector>

#include "engine/callback.h"
#include "engine/objects/cloneable.h"
#include "engine/objects/component.h"
#include "engine/objects/object.h"
#include "engine/ui/selectable.h"

namespace engine {

class ToggleGroup : public Cloneable<ToggleGroup> {
 public:
  // Makes `toggle` a member (once); a null toggle is ignored.
  void RegisterToggle(Toggle* toggle);
  void UnregisterToggle(Toggle* toggle);
  // The members that are on, in the order they joined.
  std::vector<Toggle*> ActiveToggles() const;

 protected:
  void OnDestroy() override;
  // A copy groups the copies of the toggles copied with it; the others stay with the original.
  void RemapReferences(const CloneMap& map) override;

 private:
  struct Member {
    Handle<Toggle> toggle;
    Callback<void(bool)> listener;
  };

  void SwitchOthersOff(const Handle<Toggle>& on);

  std::vector<Member> members_;
};

}  // namespace engine
