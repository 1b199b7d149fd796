#include "engine/component_type.h"

#include <algorithm>

namespace engine::detail {
namespace {

ComponentTypeId given = 0;

// Every table of kinships made so far.
std::vector<std::vector<uint8_t>*>& Tables() {
  static std::vector<std::vector<uint8_t>*> tables;
  return tables;
}

// Room for the ids given so far, taken in steps: ids come one at a time.
void Widen(std::vector<uint8_t>& table) {
  if (table.size() <= given)
    table.resize(std::max<size_t>(given + 1, 2 * table.size()), kUnknown);
}

}  // namespace

ComponentTypeId NextComponentTypeId() {
  ++given;
  for (std::vector<uint8_t>* table : Tables())
    Widen(*table);
  return given;
}

KinshipTable::KinshipTable() {
  Widen(known);
  Tables().push_back(&known);
}

}  // namespace engine::detail
