/*
 * Works out a world position one axis at a time from the visible edges and the camera centre, then
 * writes it to the object's transform. Awake and Start both lead to SetAlignment, and `awakeApply`
 * decides which of them acts. GetRelativePosition runs the centred relative formula backwards.
 */
#include "framework/ui/alignment.h"

#include <cmath>

#include "engine/objects/transform.h"
#include "framework/ui/get_screen.h"

namespace Kelvo {

void Alignment::Awake() {
  if (awakeApply)
    SetAlignment();
}

void Alignment::Start() {
  if (!awakeApply)
    SetAlignment();
}

void Alignment::SetAlignment() {
  const engine::Camera* camera = GetScreen::FindCamera();
  if (!camera)
    return;
  const engine::Vector3 p = transform().position();
  const engine::Vector3 o = camera->transform().position();
  const engine::Vector3 min = GetScreen::MinWorld(*camera);
  const engine::Vector3 max = GetScreen::MaxWorld(*camera);

  // `none` keeps the present coordinate as the base, so an offset shifts the object again on each
  // call.
  float x = p.x;
  switch (hAlign) {
    case hAlignment::left:
      x = min.x;
      break;
    case hAlignment::center:
      x = o.x;
      break;
    case hAlignment::right:
      x = max.x;
      break;
    case hAlignment::none:
      break;
  }
  float y = p.y;
  switch (vAlign) {
    case vAlignment::top:
      y = max.y;
      break;
    case vAlignment::center:
      y = o.y;
      break;
    case vAlignment::bottom:
      y = min.y;
      break;
    case vAlignment::none:
      break;
  }

  // With the camera at x 10, the right edge at 18 and xOffset 0.5, a centred axis gives 10 + 8 *
  // 0.5 = 14, a right-aligned one 18 * 0.5 = 9.
  if (relative) {
    x = hAlign == hAlignment::center ? o.x + std::abs(max.x - o.x) * xOffset : x * xOffset;
    y = vAlign == vAlignment::center ? o.y + std::abs(max.y - o.y) * yOffset : y * yOffset;
  } else {
    x += xOffset;
    y += yOffset;
  }
  transform().set_position({x, y, p.z});
}

void Alignment::GetRelativePosition() {
  const engine::Camera* camera = GetScreen::FindCamera();
  if (!camera)
    return;
  const engine::Vector3 p = transform().position();
  const engine::Vector3 o = camera->transform().position();
  const engine::Vector3 max = GetScreen::MaxWorld(*camera);
  hAlign = hAlignment::center;
  vAlign = vAlignment::center;
  // The inverse of the centred case: 14 gives (14 - 10) / 8 = 0.5. The test avoids dividing by
  // zero.
  if (const float half_width = std::abs(max.x - o.x); half_width != 0)
    xOffset = (p.x - o.x) / half_width;
  if (const float half_height = std::abs(max.y - o.y); half_height != 0)
    yOffset = (p.y - o.y) / half_height;
}

}  // namespace Kelvo
