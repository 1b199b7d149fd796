// Identity of engine objects, and handles that report a destroyed object as gone.
//
// Every game object and component registers in one process-wide table of slots; a slot's
// generation grows each time it is freed, so a Handle<T> to a destroyed object resolves to null
// in every build type, even after its memory is reused or the engine is made anew.
//
//   engine::Handle<Scene8> instance = this;   ...   if (Scene8* s = instance.get()) s->Go();
#pragma once

#include <cstdint>
#include <vector>

namespace engine {

struct ObjectId {
  uint32_t slot = 0;
  uint32_t generation = 0;  // 0 never names a live object
  friend bool operator==(ObjectId, ObjectId) = default;
  // Slot and generation in one number, as a key for maps and sets.
  uint64_t key() const { return (uint64_t{slot} << 32) | generation; }
};

class Object;

namespace detail {

struct ObjectSlot {
  Object* object = nullptr;
  uint32_t generation = 1;
};
// Every object's slot, by ObjectId::slot (slot 0 is never handed out), and the slots free for
// reuse. Read in place, as handles are resolved all the time: every frame, many times over.
// Never destroyed, so an object that dies after main still finds its slot.
struct ObjectSlots {
  constexpr ObjectSlots() : slots(), free() {}
  ~ObjectSlots() {}
  union {
    std::vector<ObjectSlot> slots;
  };
  union {
    std::vector<uint32_t> free;
  };
};
extern constinit ObjectSlots object_slots;

}  // namespace detail

// The base of game objects and components: a registered identity, nothing more.
class Object {
 public:
  Object();
  virtual ~Object();
  Object& operator=(const Object&) = delete;

  ObjectId id() const { return id_; }
  // Whether the object with this id still exists.
  static bool IsAlive(ObjectId id) { return Resolve(id) != nullptr; }
  static Object* Resolve(ObjectId id) {
    const std::vector<detail::ObjectSlot>& slots = detail::object_slots.slots;
    if (id.generation == 0 || id.slot >= slots.size())
      return nullptr;
    const detail::ObjectSlot& s = slots[id.slot];
    return s.generation == id.generation ? s.object : nullptr;
  }

 protected:
  // A copy is a new object: it takes an identity of its own (see engine/objects/clone.h).
  Object(const Object&) : Object() {}

 private:
  ObjectId id_;
};

template <class T>
class Handle {
 public:
  Handle() = default;
  Handle(T* object) : id_(object ? object->id() : ObjectId{}), ptr_(object) {}

  T* get() const { return Object::IsAlive(id_) ? ptr_ : nullptr; }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  ObjectId id() const { return id_; }
  void reset() { *this = Handle(); }
  friend bool operator==(const Handle& a, const Handle& b) { return a.id_ == b.id_; }

 private:
  ObjectId id_;
  T* ptr_ = nullptr;
};

}  // namespace engine
