// The match scene's references, all set by the layout: the two sides, the ball, the pause
// control and panels, the in-game score text and the camera.
#pragma once

#include <vector>

#include "engine/camera.h"
#include "engine/objects/component.h"
#include "engine/objects/object.h"
#include "engine/ui/graphic.h"

namespace volleyball {

class Ball;
class Button;
class DolphinsFamilyMember;
class PausePanel;
class TamsisFamilyMember;
class WinPanel;

class Interface : public engine::Component {
 public:
  std::vector<engine::Handle<DolphinsFamilyMember>> Dolphins;
  std::vector<engine::Handle<TamsisFamilyMember>> TamsisFamily;
  engine::Handle<Ball> ball;
  engine::Handle<Button> PauseButton;
  engine::Handle<PausePanel> pausePanel;
  engine::Handle<WinPanel> winPanel;
  engine::Handle<engine::Text> UiScoreText;
  engine::Handle<engine::Camera> MainCamera;
};

}  // namespace volleyball
