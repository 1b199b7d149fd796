/*
 * Hands out slot numbers counting up from 0, one per call.
 */
#include "engine/components_of_type.h"

namespace engine::detail {

size_t NextTypeSlot() {
  static size_t next = 0;
  return next++;
}

}  // namespace engine::detail
