#include "engine/object.h"

#include <vector>

namespace engine {
namespace {

struct Slot {
  Object* object = nullptr;
  uint32_t generation = 1;
};

struct Registry {
  std::vector<Slot> slots{Slot{}};  // slot 0 is never handed out
  std::vector<uint32_t> free_slots;
};

Registry& TheRegistry() {
  static Registry registry;
  return registry;
}

}  // namespace

Object::Object() {
  Registry& r = TheRegistry();
  uint32_t slot;
  if (!r.free_slots.empty()) {
    slot = r.free_slots.back();
    r.free_slots.pop_back();
  } else {
    slot = static_cast<uint32_t>(r.slots.size());
    r.slots.push_back(Slot{});
  }
  r.slots[slot].object = this;
  id_ = {slot, r.slots[slot].generation};
}

Object::~Object() {
  Registry& r = TheRegistry();
  Slot& s = r.slots[id_.slot];
  s.object = nullptr;
  ++s.generation;
  r.free_slots.push_back(id_.slot);
}

bool Object::IsAlive(ObjectId id) {
  return Resolve(id) != nullptr;
}

Object* Object::Resolve(ObjectId id) {
  if (id.generation == 0)
    return nullptr;
  const Registry& r = TheRegistry();
  if (id.slot >= r.slots.size())
    return nullptr;
  const Slot& s = r.slots[id.slot];
  return s.generation == id.generation ? s.object : nullptr;
}

}  // namespace engine
