// One answer kept with the key it was worked out for: asked again for the same key, it is given
// without working it out again. The key holds everything the answer depends on (a count of
// changes from engine/objects/change_counts.h, a placement's version, the question's own
// numbers), so a key that compares equal means an answer that is still right.
//
// Nothing is kept at first: the key a KeptAnswer starts with, Key{}, must be one no question
// asks (a count of changes starts at 1, a version is never 0, a world is never null), so that the
// first question is always worked out.
//
//   KeptAnswer<uint64_t, bool> active_;
//   if (const bool* known = active_.Find(HierarchyChanges::count())) return *known;
//   return active_.Keep(HierarchyChanges::count(), WorkOut());
#pragma once

#include <utility>

namespace engine {

template <class Key, class Value>
class KeptAnswer {
 public:
  KeptAnswer() = default;
  // Nothing kept, with `room` for the first answer: a list's capacity, reserved beforehand.
  explicit KeptAnswer(Value room) : value_(std::move(room)) {}

  // The answer kept for `key`; null when none is, or it was kept for another key.
  const Value* Find(const Key& key) const { return key_ == key ? &value_ : nullptr; }
  Value* Find(const Key& key) { return key_ == key ? &value_ : nullptr; }
  // Keeps `value` as the answer for `key`, in place of the one kept before, and gives it back.
  const Value& Keep(const Key& key, Value value) {
    key_ = key;
    value_ = std::move(value);
    return value_;
  }
  // Keeps the answer for `key` in the room of the one kept before, for the caller to fill: a
  // list worked out anew keeps its capacity.
  Value& Renew(const Key& key) {
    key_ = key;
    return value_;
  }

 private:
  Key key_{};
  Value value_{};
};

}  // namespace engine
