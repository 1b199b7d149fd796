// How a component type takes part in copies of objects (engine/objects/clone.h): Cloneable<Self,
// Base> copies it member by member, and RemapReferences with a CloneMap points its references into
// the copy.
//
// A reference into the copied hierarchy is pointed at its counterpart in the copy; a reference to
// anything outside stays as it is. A type without references needs only the base.
//
//   class Piece : public engine::Cloneable<Piece> {
//    public:
//     engine::Handle<engine::Transform> shadow;   // a child: the copy's own shadow
//     engine::Handle<engine::GameObject> board;   // outside: kept
//     void RemapReferences(const engine::CloneMap& map) override { map.Remap(shadow); }
//   };
#pragma once

#include <cstdint>
#include <memory>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "engine/objects/component.h"
#include "engine/objects/object.h"

namespace engine {

// The objects of an original hierarchy and their copies, while a copy is made.
class CloneMap {
 public:
  // The copy of the object or component with this id; null when it lies outside the copied
  // hierarchy.
  Object* CopyOf(ObjectId original) const {
    auto it = copies_.find(original.key());
    return it == copies_.end() ? nullptr : it->second;
  }

  // Points `handle` at the copy of what it names, when that lies inside the copied hierarchy.
  template <class T>
  void Remap(Handle<T>& handle) const {
    if (Object* copy = CopyOf(handle.id()))
      handle = Handle<T>(dynamic_cast<T*>(copy));
  }
  template <class T>
  requires std::is_base_of_v<Object, T>
  void Remap(T*& pointer) const {
    if (!pointer)
      return;
    if (Object* copy = CopyOf(pointer->id()))
      pointer = dynamic_cast<T*>(copy);
  }
  template <class T>
  void Remap(std::vector<T>& references) const {
    for (T& reference : references)
      Remap(reference);
  }

  // Drops the listeners of `event` that are bound to objects of the copied hierarchy: a listener
  // cannot be re-pointed, and those would call the original's objects. Listeners bound to
  // objects outside, and unbound ones, are kept.
  template <class Event>
  void DropInnerListeners(Event& event) const {
    event.RemoveListenersIf(
        [this](const auto& listener) { return CopyOf(listener.owner()) != nullptr; });
  }

 private:
  friend class Cloner;
  void Add(const Object& original, Object& copy) { copies_[original.id().key()] = &copy; }

  std::unordered_map<uint64_t, Object*> copies_;
};

// The base of a component type that can be copied: `class Lamp : public Cloneable<Lamp>`, or
// `class Door : public Cloneable<Door, Openable>` below another component type.
template <class Derived, class Base = Component>
class Cloneable : public Base {
 public:
  using Base::Base;

 protected:
  Cloneable() = default;
  Cloneable(const Cloneable&) = default;

  std::unique_ptr<Component> CloneComponent() const override {
    return std::make_unique<Derived>(static_cast<const Derived&>(*this));
  }
};

}  // namespace engine
