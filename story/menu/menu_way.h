// A dotted path of the level map: the dots are the path object's direct children, named with
// their step numbers ("0", "1", ...). The reveal shows them one step at a time; hiding stops it.
//
// Step i shows the first dot, in hierarchy order, whose name contains the decimal text of i:
// names are matched by containment, so with dots named "10" and "1" in that order step 1 finds
// "10" again. A path of n dots takes n + 1 steps of `delay` seconds of game time.
//
//   auto* way = path->AddComponent<Bomsel::MenuWay>();   // collects its dots when created
//   way->ShowPath(0.3f);
//   while (way->isUnlockingNow) co_yield nullptr;
#pragma once

#include <vector>

#include "engine/objects/component.h"
#include "engine/objects/game_object.h"
#include "engine/objects/object.h"
#include "engine/time/routine.h"

namespace Bomsel {

class MenuWay : public engine::Component {
 public:
  // The dots, the direct children in hierarchy order, collected when the component is created.
  std::vector<engine::Handle<engine::GameObject>> list_Way;
  // From a ShowPath until its reveal has gone through all its steps.
  bool isUnlockingNow = false;
  engine::RoutineHandle curIeOpen;

  // Starts a reveal with `delay` seconds a step (one already running is not stopped).
  void ShowPath(float delay);
  // Stops the reveal kept last and hides every dot; isUnlockingNow keeps its value.
  void HidePath();

 protected:
  void Awake() override;

 private:
  engine::Routine IeOpen(float delay);
};

}  // namespace Bomsel
