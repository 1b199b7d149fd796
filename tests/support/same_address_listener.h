// A component that is always made at the same address, as an allocator that hands a freed block
// to the next object of its size does, for tests of identity by id rather than by address.
//
// One may live at a time. It notes what it hears as "<label> <value>" in a journal:
//
//   auto* first = GameObject::Create("First")->AddComponent<SameAddressListener>(&journal, "a");
//   event += first->call();
//   engine.world().DestroyImmediate(&first->gameObject());   // gone without leaving
//   auto* second = GameObject::Create("Second")->AddComponent<SameAddressListener>(&journal, "b");
//   // second == first, yet it is another object
#pragma once

#include <cassert>
#include <cstddef>
#include <string>
#include <vector>

#include "engine/callback.h"
#include "engine/objects/component.h"

namespace testing_support {

class SameAddressListener : public engine::Component {
 public:
  SameAddressListener(std::vector<std::string>* journal, std::string label)
      : journal_(journal), label_(std::move(label)) {}

  static void* operator new(std::size_t size);
  static void operator delete(void*) {}

  void Heard(int value) { journal_->push_back(label_ + " " + std::to_string(value)); }
  void HeardNothing() { journal_->push_back(label_); }
  engine::Callback<void(int)> call() { return {this, &SameAddressListener::Heard}; }

 private:
  std::vector<std::string>* journal_;
  std::string label_;
};

namespace same_address_detail {
alignas(SameAddressListener) inline unsigned char storage[sizeof(SameAddressListener)];
}  // namespace same_address_detail

inline void* SameAddressListener::operator new(std::size_t size) {
  assert(size <= sizeof(same_address_detail::storage) && "one listener type, one size");
  (void)size;
  return same_address_detail::storage;
}

}  // namespace testing_support
