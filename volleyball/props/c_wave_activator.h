// The sea's waves: at start-up each wave object appears in turn, 0 to 0.3 s after the one
// before.
#pragma once

#include <vector>

#include "engine/objects/component.h"
#include "engine/objects/game_object.h"
#include "engine/objects/object.h"
#include "engine/time/routine.h"

namespace volleyball {

class C_WaveActivator : public engine::Component {
 public:
  std::vector<engine::Handle<engine::GameObject>> _waves;

 protected:
  void Start() override { StartCoroutine(Activate()); }

 private:
  engine::Routine Activate();
};

}  // namespace volleyball
