// The plane of the landing scene ("Scene1"). Its landing animation calls it by name at three
// moments: the landing gear opens (Shassi), the car sets off to meet it (CarGo) and the wheels
// touch the ground (PlaneOnGround), which the scene's controller waits for.
//
//   plane->AddComponent<engine::Animator>()->SetController("Scene1/Plane");
//   plane->AddComponent<Bomsel::Scene1_Plane>();
//   if (Bomsel::Scene1_Plane::planeOnGround) ...
#pragma once

#include "engine/objects/component.h"
#include "engine/objects/game_static.h"
#include "engine/objects/named_methods.h"

namespace Bomsel {

class Scene1_Plane : public engine::Component {
 public:
  // The effects the animation plays.
  static constexpr const char* kGearSound = "открываются шасси";
  static constexpr const char* kCarLoop = "Машина едет";
  // The animation event of the touch-down, which the scene's layout checks for.
  static constexpr const char* kTouchDownEvent = "PlaneOnGround";

  // True once the plane has touched down; false again on the next plane's first frame.
  static inline engine::GameStatic<bool> planeOnGround = false;

  void Shassi();
  void CarGo();
  void PlaneOnGround();

  const engine::NamedMethods* namedMethods() const override;

 protected:
  void Start() override;
  void OnDisable() override;
};

}  // namespace Bomsel
