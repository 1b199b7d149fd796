// Component types by a number the engine gives each: whether a component is of a type, without
// asking the language's run-time type information on every lookup.
//
// Each component records the id of the type it was made as (AddComponent<T>, a transform, a
// clone). The first time a component of one made type is asked whether it is a T, the answer is
// worked out once with dynamic_cast and kept per pair of types; every later question for that pair
// is one table read, and for an interface beside Component a second one, of where it sits.
// Lookups by type (GetComponent, the handler calls, the draw list, the user interface's ray cast)
// go through here, as a pointer resting over the screen asks them every frame.
//
//   if (auto* image = engine::ComponentAs<Image>(component)) image->color = ...;
#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>

#include "engine/objects/component.h"

namespace engine {
namespace detail {

ComponentTypeId NextComponentTypeId();

// What is known of each made type (by its id) against the type asked for, Query: 0 not asked
// yet, then kIs or kIsNot. A table has room for the ids of every type a game makes (fewer than
// 400 in this one), set aside with the program, so a first question in the middle of a level
// takes no room; a type with a larger id is asked with dynamic_cast every time.
enum Kinship : uint8_t { kUnknown = 0, kIs = 1, kIsNot = 2 };
inline constexpr ComponentTypeId kKeptTypeIds = 1024;
template <class Query>
inline uint8_t kKinshipsWith[kKeptTypeIds] = {};
// Where an interface beside Component (Query) sits in a component of each made type, from the
// component's start: the made type decides it, so it is kept with the kinship, set before it.
template <class Query>
inline std::ptrdiff_t kOffsetsWith[kKeptTypeIds] = {};

}  // namespace detail

// The id of a component type, or of any type components are asked about (an interface they
// implement); given on first use, never 0.
template <class T>
ComponentTypeId TypeIdOf() {
  static const ComponentTypeId id = detail::NextComponentTypeId();
  return id;
}

// The component as a T, or null when it is none; what dynamic_cast<T*> answers.
template <class T, class C>
requires std::is_base_of_v<Component, std::remove_cv_t<C>>
auto* ComponentAs(C* component) {
  using Result = std::conditional_t<std::is_const_v<C>, const T, T>;
  if (!component)
    return static_cast<Result*>(nullptr);
  const ComponentTypeId made = component->type_id();
  uint8_t* known = detail::kKinshipsWith<std::remove_cv_t<T>>;
  uint8_t kinship = made < detail::kKeptTypeIds ? known[made] : uint8_t{detail::kUnknown};
  if (kinship == detail::kUnknown) [[unlikely]] {
    Result* const found = dynamic_cast<Result*>(component);
    // A component of no known made type is asked afresh each time.
    if (made != 0 && made < detail::kKeptTypeIds) {
      if constexpr (!std::is_base_of_v<Component, T>) {
        if (found)
          detail::kOffsetsWith<std::remove_cv_t<T>>[made] =
              reinterpret_cast<const char*>(found) - reinterpret_cast<const char*>(component);
      }
      known[made] = found ? uint8_t{detail::kIs} : uint8_t{detail::kIsNot};
    }
    return found;
  }
  if (kinship == detail::kIsNot)
    return static_cast<Result*>(nullptr);
  if constexpr (std::is_base_of_v<Component, T>) {
    return static_cast<Result*>(component);
  } else {
    // An interface beside Component sits at the offset its first answer found.
    using Byte = std::conditional_t<std::is_const_v<C>, const char, char>;
    return reinterpret_cast<Result*>(reinterpret_cast<Byte*>(component) +
                                     detail::kOffsetsWith<std::remove_cv_t<T>>[made]);
  }
}

}  // namespace engine
