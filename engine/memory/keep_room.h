// Room ahead in a list that is given entries in frames that should make nothing: reserved as the
// things it may list are made, never while it is walked.
//
//   engine::KeepRoomFor(pending, components_made);   // at a creation
#pragma once

#include <cstddef>

namespace engine {

// Room for `count` entries in `list`; doubled, so that a run of additions reserves a few times.
template <class List>
void KeepRoomFor(List& list, std::size_t count) {
  if (list.capacity() < count)
    list.reserve(2 * count);
}

}  // namespace engine
