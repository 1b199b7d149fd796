// A component that snaps its object to an edge or the centre of the visible world, with an
// offset, once: when it is created, or on its first frame when `awakeApply` is off.
//
// The offsets are world units; with `relative` they are factors instead: along a centred axis a
// fraction of the half screen from the centre, along any other axis a multiplier of the snapped
// coordinate. The object keeps its z. Without a camera nothing moves.
//
//   auto* close = button->AddComponent<Kelvo::Alignment>();   // in a scene layout, before Awake
//   close->hAlign = Kelvo::Alignment::hAlignment::right;       // one unit inside the right edge
//   close->xOffset = -1;
#pragma once

#include "engine/objects/component.h"

namespace Kelvo {

class Alignment : public engine::Component {
 public:
  enum class vAlignment { none = 0, top = 1, center = 2, bottom = 3 };
  enum class hAlignment { none = 0, left = 1, center = 2, right = 3 };

  bool relative = false;
  bool awakeApply = true;
  vAlignment vAlign = vAlignment::none;
  hAlignment hAlign = hAlignment::none;
  float xOffset = 0;
  float yOffset = 0;

  // Moves the object to its place on the current screen.
  void SetAlignment();
  // A layout aid for the scene author: centres both alignments and sets the offsets to where the
  // object is now, as fractions of the half screen, so that a relative alignment keeps it there
  // on any screen. An axis whose half screen is empty keeps its offset; without a camera nothing
  // changes.
  void GetRelativePosition();

 protected:
  void Awake() override;
  void Start() override;
};

}  // namespace Kelvo
