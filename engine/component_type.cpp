#include "engine/component_type.h"

namespace engine::detail {
namespace {

ComponentTypeId given = 0;

// Every table of kinships made so far.
std::vector<std::vector<uint8_t>*>& Tables() {
  static std::vector<std::vector<uint8_t>*> tables;
  return tables;
}

}  // namespace

ComponentTypeId NextComponentTypeId() {
  ++given;
  for (std::vector<uint8_t>* table : Tables())
    table->resize(given + 1, kUnknown);
  return given;
}

std::vector<uint8_t>& GrowingWithTypeIds(std::vector<uint8_t>& table) {
  table.resize(given + 1, kUnknown);
  Tables().push_back(&table);
  return table;
}

}  // namespace engine::detail
