/*
 * Resizes an orthographic camera once in Awake: the screen's ratio picks a record, and that
 * record's type tells SizeForAspect how far to enlarge or shrink the view.
 */
#include "framework/ui/smart_aspect_ratio.h"

#include <cmath>

#include "engine/camera.h"
#include "engine/device.h"
#include "engine/math/math.h"
#include "engine/objects/game_object.h"

namespace Kelvo {

float SmartAspectRatio::SizeForAspect(float size, float aspect, float fraction,
                                      float defaultAspect) {
  // With fraction 2 the divisor is the aspect itself: 5 * 1.7778 / 1.6 is 5.556. With fraction 0
  // it is defaultAspect, which gives the size back unchanged.
  return size * defaultAspect / ((defaultAspect - aspect) * (1 - fraction / 2) + aspect);
}

void SmartAspectRatio::Awake() {
  const auto h = static_cast<float>(engine::Screen::height());
  const auto w = static_cast<float>(engine::Screen::width());
  const auto dx = static_cast<float>(defaultAspectX);
  const auto dy = static_cast<float>(defaultAspectY);
  // Portrait screens compare tall over wide against the default turned on its side.
  const float r = h >= w ? h / w : w / h;
  const float d = h >= w ? dy / dx : dx / dy;
  if (engine::Approximately(r, d))
    return;

  // The default rounding mode rounds halves to the even neighbour.
  const float e = std::nearbyint(r * 100) / 100;
  for (const Aspect& aspect : aspects) {
    const float t =
        std::trunc(static_cast<float>(aspect.x) / static_cast<float>(aspect.y) * 100) / 100;
    // A 1280x800 screen has e = 1.6, which falls short of 1.77 and 1.7 and matches the 16:10
    // record. Approximately accepts equal ratios that differ by float rounding.
    if (e > t || engine::Approximately(e, t)) {
      engine::Camera* camera = gameObject().GetComponent<engine::Camera>();
      if (aspect.type != 0 && camera) {
        camera->orthographicSize =
            SizeForAspect(camera->orthographicSize, camera->aspect(), aspect.type, d);
      }
      break;
    }
  }
  engine::Destroy(this);
}

}  // namespace Kelvo
