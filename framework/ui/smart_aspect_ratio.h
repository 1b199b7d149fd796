// A camera component that fits the camera's orthographic size to the screen's aspect once, when
// it is created, then removes itself.
//
// The screen's long side over its short side is rounded to hundredths and looked up in
// `aspects` (widest first): the first record whose own ratio, cut to hundredths, it reaches
// picks how much of the default aspect's width survives. `type` 0 keeps the size (the visible
// height), 2 keeps the whole default width, 1 lies halfway. A screen of the default aspect leaves
// the camera and the component as they are; a screen narrower than every record leaves the
// camera alone.
//
//   camera_object->AddComponent<Kelvo::SmartAspectRatio>();  // 1280x800: size 5 becomes 5.556
#pragma once

#include <vector>

#include "engine/objects/component.h"

namespace Kelvo {

class SmartAspectRatio : public engine::Component {
 public:
  struct Aspect {
    int x = 0;
    int y = 0;
    float type = 0;
  };

  int defaultAspectX = 16;
  int defaultAspectY = 9;
  std::vector<Aspect> aspects = {{37, 18, 1}, {18, 9, 1}, {16, 9, 0}, {17, 10, 2},
                                 {16, 10, 2}, {3, 2, 1},  {4, 3, 1}};

  // The orthographic size on a screen of `aspect` for a camera sized `size` for `defaultAspect`:
  // `fraction` 0 keeps the size, 2 keeps the default's visible width, values between mix the two.
  static float SizeForAspect(float size, float aspect, float fraction, float defaultAspect);

 protected:
  void Awake() override;
};

}  // namespace Kelvo
