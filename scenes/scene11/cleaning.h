// The wipe controller on "CleaningController": it resets the mask for each figure and each frame
// drives the touch dispatch and the mask (scenes/scene11/mask_camera.h), until the mask reports
// the dust faded out; then it stops driving it until the next Init.
//
//   Helpers::Find<Cleaning>("CleaningController")->Init();   // a new figure under fresh dust
#pragma once

#include "engine/math/math.h"
#include "engine/objects/game_static.h"
#include "scenes/scene11/base_controller.h"

namespace Bomsel {

class Cleaning : public BaseController {
 public:
  // The preference the wipe levels would add to; nothing sets `load`, so it is never written.
  static constexpr const char* kLevelsOpenKey = "CleaningLevelsOpen";

  bool finish = false;
  bool animating = false;
  static inline engine::GameStatic<bool> load = false;
  static inline engine::GameStatic<int> partForLoad = 0;
  // Game time and screen point of the last pointer sample.
  float time = 0;
  engine::Vector3 first_pos;
  bool b_continue = true;
  // The mask is no longer driven.
  bool b_end = false;

  void Init() override;
  void Process() override;
  void Release() override;
  // Stops the component's routines when the pointer moved less than `delta` since `lastpos`.
  void CheckPos(engine::Vector3 newpos, engine::Vector3 lastpos, float delta);
  void Animating();
  void f_Load();
  static void f_SetLoadParams(int b);

 protected:
  void Start() override;
  void Update() override;
};

}  // namespace Bomsel
