/*
 * Numbers component types from 1 up, leaving 0 to mean none.
 */
#include "engine/objects/component_type.h"

namespace engine::detail {

ComponentTypeId NextComponentTypeId() {
  static ComponentTypeId next = 0;
  return ++next;
}

}  // namespace engine::detail
