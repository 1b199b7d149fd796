/*
 * The named test builds on the plain one, so in a frame without a new press it gets null and
 * answers false.
 */
#include "engine/input.h"
#include "story/toolkit/pointer.h"
#include "story/toolkit/static_params.h"

namespace Bomsel {

engine::Transform* StaticParams::InputMethod() {
  return engine::Input::Current().GetMouseButtonDown(0) ? Pointer::ObjectUnder() : nullptr;
}

bool StaticParams::InputMethod(std::string_view _nameForCompare) {
  const engine::Transform* hit = InputMethod();
  return hit && hit->name() == _nameForCompare;
}

}  // namespace Bomsel
