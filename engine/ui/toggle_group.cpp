/*
 * Switches the other members off when one goes on, by listening to each member's onValueChanged.
 * The resulting off events reach the same listeners, which ignore them, so the chain ends. Changes
 * made through SetIsOnWithoutNotify raise no event and pass the group by.
 */
#include "engine/ui/toggle_group.h"

#include <algorithm>

namespace engine {

void ToggleGroup::RegisterToggle(Toggle* toggle) {
  if (!toggle)
    return;
  const Handle<Toggle> joined = toggle;
  if (std::any_of(members_.begin(), members_.end(),
                  [&](const Member& m) { return m.toggle == joined; })) {
    return;
  }
  auto listener = Callback<void(bool)>::Bind(this, [this, joined](bool on) {
    if (on)
      SwitchOthersOff(joined);
  });
  toggle->onValueChanged.AddListener(listener);
  // The listener is kept with its toggle because leaving the group or destroying it needs the same
  // callback to remove it.
  members_.push_back({joined, listener});
}

void ToggleGroup::UnregisterToggle(Toggle* toggle) {
  const Handle<Toggle> left = toggle;
  std::erase_if(members_, [&](const Member& m) {
    if (m.toggle != left)
      return false;
    if (Toggle* t = m.toggle.get())
      t->onValueChanged.RemoveListener(m.listener);
    return true;
  });
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
  std::vector<Toggle*> on;
  for (const Member& m : members_) {
    if (Toggle* t = m.toggle.get(); t && t->isOn())
      on.push_back(t);
  }
  return on;
}

void ToggleGroup::OnDestroy() {
  for (const Member& m : members_) {
    if (Toggle* t = m.toggle.get())
      t->onValueChanged.RemoveListener(m.listener);
  }
  members_.clear();
}

void ToggleGroup::RemapReferences(const CloneMap& map) {
  // A copy begins with the original's members, whose listeners captured the original group;
  // emptying the list lets RegisterToggle bind new ones to this group.
  const std::vector<Member> originals = std::move(members_);
  members_.clear();
  for (const Member& m : originals) {
    Handle<Toggle> toggle = m.toggle;
    if (!map.CopyOf(toggle.id()))
      continue;
    map.Remap(toggle);
    RegisterToggle(toggle.get());
  }
}

void ToggleGroup::SwitchOthersOff(const Handle<Toggle>& on) {
  // A copy: a member's listeners may change the group.
  const std::vector<Member> members = members_;
  for (const Member& m : members) {
    if (m.toggle == on)
      continue;
    // A member already off returns early from set_isOn and raises nothing.
    if (Toggle* t = m.toggle.get())
      t->set_isOn(false);
  }
}

}  // namespace engine
