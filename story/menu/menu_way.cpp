/*
 * Collects a path's dots once at creation, then shows them step by step in a routine that HidePath
 * can stop.
 */
#include "story/menu/menu_way.h"

#include <string>

#include "engine/objects/transform.h"

namespace Bomsel {

void MenuWay::Awake() {
  const engine::Transform& path = transform();
  for (int i = 0; i < path.childCount(); ++i)
    list_Way.push_back(&path.GetChild(i)->gameObject());
}

void MenuWay::ShowPath(float delay) {
  // Raised before the routine starts, so WayPlay can wait on it right after the call.
  isUnlockingNow = true;
  curIeOpen = StartCoroutine(IeOpen(delay));
}

void MenuWay::HidePath() {
  if (curIeOpen)
    StopCoroutine(curIeOpen);
  for (const auto& dot : list_Way) {
    if (dot)
      dot->SetActive(false);
  }
}

engine::Routine MenuWay::IeOpen(float delay) {
  // The extra step serves numbering from 1: dots "1" to "3" need i to reach 3.
  const size_t steps = list_Way.size() + 1;
  for (size_t i = 0; i < steps; ++i) {
    const std::string step = std::to_string(i);
    for (const auto& dot : list_Way) {
      if (dot && dot->name().find(step) != std::string::npos) {
        dot->SetActive(true);
        break;
      }
    }
    co_yield engine::WaitForSeconds(delay);
  }
  isUnlockingNow = false;
}

}  // namespace Bomsel
