// The counts of changes that the engine's kept answers rest on.
//
// A kept answer is worked out once and given again while nothing it depends on changed. What it
// depends on is told by a count of changes: each count only grows (process-wide, from 1), so an
// answer kept with the count it was worked out at is still right while the count is the same.
// Four counts, each bumped in a few places only:
//
//   LayoutChanges     what decides which object a tap or a point test meets, and what is found
//                     in the world: bumped by every Watched field (engine/objects/watched.h) of
//                     the default kind when its value changes (rectangles, tags, layers, canvas
//                     and graphic settings, 2D collider shapes), by Component::set_enabled, by
//                     the world as objects and components are made, destroyed or asked to be,
//                     by Transform::SetParent and SetSiblingIndex, and with each hierarchy change.
//   PlacementChanges  the transforms' local placement: bumped by the Watched position, turn and
//                     scale of a transform, by Transform::SetParent and by a dying tree's top
//                     taken out of its parent (World::Detach). Transform::placementVersion() is
//                     the answer kept on it: a number new each time one transform's world
//                     placement is worked out anew.
//   HierarchyChanges  the switches and parents that decide activeInHierarchy: bumped by
//                     GameObject::HierarchyChanged (SetActive, SetParent, a clone's attach, a
//                     dying tree's top taken out of its parent), which counts a layout change too.
//   ComponentChanges  components coming to or leaving objects: bumped by the world as a
//                     component is added (AddComponent, a clone's attach) or destroyed, and once
//                     for each tree destroyed.
//
// Only engine code reads or bumps them: game code asks the engine (engine/objects/layout_mark.h),
// and the include check refuses this header outside engine/. A kept answer keeps its key and
// answer in a KeptAnswer (engine/memory/kept_answer.h) where its shape allows.
//
//   const uint64_t changes = LayoutChanges::count();   // read by the kept answer's key
//   LayoutChanges::Count();                             // by what changes the layout
#pragma once

#include <cstdint>

namespace engine {

// A count of changes of one kind; starts above 0, so nothing is taken as kept before its first
// answer.
template <class Kind>
class ChangeCount {
 public:
  static uint64_t count() { return count_; }
  static void Count() { ++count_; }

 private:
  static inline uint64_t count_ = 1;
};

struct LayoutKind;
struct PlacementKind;
struct HierarchyKind;
struct ComponentKind;
using LayoutChanges = ChangeCount<LayoutKind>;
using PlacementChanges = ChangeCount<PlacementKind>;
using HierarchyChanges = ChangeCount<HierarchyKind>;
using ComponentChanges = ChangeCount<ComponentKind>;

}  // namespace engine
