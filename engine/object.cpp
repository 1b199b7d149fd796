/*
 * Construction claims a slot, taking the most recently freed one before growing the table;
 * destruction empties the slot and frees it.
 */
#include "engine/objects/object.h"

#include <vector>

namespace engine {
namespace detail {

constinit ObjectSlots object_slots;

}  // namespace detail

Object::Object() {
  std::vector<detail::ObjectSlot>& slots = detail::object_slots.slots;
  std::vector<uint32_t>& free_slots = detail::object_slots.free;
  if (slots.empty())
    slots.emplace_back();  // slot 0, never handed out
  uint32_t slot;
  if (!free_slots.empty()) {
    slot = free_slots.back();
    free_slots.pop_back();
  } else {
    slot = static_cast<uint32_t>(slots.size());
    slots.emplace_back();
  }
  slots[slot].object = this;
  id_ = {slot, slots[slot].generation};
}

Object::~Object() {
  detail::ObjectSlot& s = detail::object_slots.slots[id_.slot];
  s.object = nullptr;
  // After this an id of slot 5, generation 1 no longer matches, even once slot 5 holds another
  // object.
  ++s.generation;
  detail::object_slots.free.push_back(id_.slot);
}

}  // namespace engine
