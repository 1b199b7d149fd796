// The sea's waves: at start-up each wave object appears in turn, 0 to 0.3 s after the one
// before.
#pragma once

#include <vector>

#include "engine/component.h"
#include "engine/game_object.h"
#include "engine/object.h"
#include "engine/routine.h"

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
