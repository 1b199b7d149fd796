// Shows the result screen's panel once the drive is over, in the drive and over the story scene
// the drive fades to ("Scene1_End"), and hides it anywhere else, so a story that moves on leaves
// no result behind. The result screen outlives the drive (c_allive) for this.
#pragma once

#include "engine/objects/component.h"
#include "engine/objects/game_object.h"
#include "engine/objects/object.h"

namespace Bomsel {

class ResultScreenShow : public engine::Component {
 public:
  static constexpr int kDriveBuildPosition = 2;
  static constexpr const char* kDriveEndScene = "Scene1_End";

  engine::Handle<engine::GameObject> panel;

 protected:
  void Update() override;
};

}  // namespace Bomsel
