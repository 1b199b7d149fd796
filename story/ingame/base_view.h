// Widens a scene camera's view on screens narrower than 3:2. At start-up it logs the main
// camera's aspect class ("16:9" from 1.7, "3:2" from 1.5, "4:3" below) and, below 1.5, sets the
// orthographic size of the camera on its own object to 4.6.
//
//   camera_object->AddComponent<Bomsel::BaseView>();
#pragma once

#include "engine/objects/component.h"

namespace Bomsel {

class BaseView : public engine::Component {
 public:
  static constexpr float kNarrowSize = 4.6f;

 protected:
  void Start() override;
};

}  // namespace Bomsel
