// A mark of the world's layout, for game code that keeps an answer it found in the world (a
// component in an object's tree, an object found hidden and stopped) from frame to frame: the
// mark says whether anything that could change the answer happened since it was taken.
//
// The layout is what decides which objects and components are found where: objects and
// components made, destroyed or asked to be, switches and enabled flags, parents and sibling
// order, tags and layers, and the settings that decide taps. A mark holds while none of them
// changed anywhere; a transform's placement does not count. A mark made with no layout holds
// never, so the first question is always answered anew.
//
//   if (!found_at_.Holds() || car_of_ != ob_car) {
//     car_animator_ = ob_car->GetComponentInChildren<engine::Animator>();
//     found_at_ = engine::LayoutMark::Now();
//   }
#pragma once

#include <cstdint>

#include "engine/objects/change_counts.h"

namespace engine {

class LayoutMark {
 public:
  // A mark that never holds.
  LayoutMark() = default;
  // The layout as it stands.
  static LayoutMark Now() { return LayoutMark(LayoutChanges::count(), RectChanges::count()); }
  // Whether nothing in the layout changed since the mark was taken. The rectangles are counted
  // apart from the rest of the layout; a mark reads both.
  bool Holds() const { return at_ == LayoutChanges::count() && rects_at_ == RectChanges::count(); }

 private:
  LayoutMark(uint64_t at, uint64_t rects_at) : at_(at), rects_at_(rects_at) {}
  uint64_t at_ = 0;  // never a count
  uint64_t rects_at_ = 0;
};

}  // namespace engine
