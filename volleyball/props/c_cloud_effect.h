// The cloud curtain over the court: opening slides its even children to x -15 and its odd ones
// to 15 in 2 s; the first child's arrival raises OnComplete. It can be put back as it was at the
// last opening.
#pragma once

#include <vector>

#include "engine/event.h"
#include "engine/math/math.h"
#include "engine/objects/component.h"

namespace volleyball {

class C_CloudEffect : public engine::Component {
 public:
  engine::Event<void()> OnComplete;

  void f_Start();
  void f_ReturnToStartPos();

 protected:
  void Awake() override;

 private:
  // Kept from opening to opening: its room is taken when the cloud wakes.
  std::vector<engine::Vector3> _startPos;
};

}  // namespace volleyball
