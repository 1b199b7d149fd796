// Lines the children of a row or column that the windows built in code fill up: each child gets
// an equal share of the group's length, less the group's padding and spacing, and its whole
// breadth. The engine's layout groups are settings only; the windows place their children once,
// after building them.
//
//   engine::RectTransform* row = CanvasConstructor::AddHorizontal(parent);
//   ...add the buttons...
//   LineUp(*row, Axis::Horizontal);
#pragma once

#include "engine/objects/transform.h"

namespace Kelvo {

enum class Axis { Horizontal, Vertical };

void LineUp(engine::RectTransform& group, Axis axis);

}  // namespace Kelvo
