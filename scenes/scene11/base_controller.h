// The small base of the wipe game's controllers: a set-up, a per-frame step and a release, each
// doing nothing until a controller gives it a body.
#pragma once

#include "engine/objects/component.h"
#include "engine/objects/game_object.h"
#include "engine/objects/object.h"

namespace Bomsel {

class BaseController : public engine::Component {
 public:
  engine::Handle<engine::GameObject> self;

  virtual void Init() {}
  virtual void Process() {}
  virtual void Release() {}
};

}  // namespace Bomsel
