#include "engine/component_type.h"

namespace engine::detail {
namespace {

ComponentTypeId given = 0;

}  // namespace

ComponentTypeId NextComponentTypeId() {
  return ++given;
}

}  // namespace engine::detail
