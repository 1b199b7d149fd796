// The two rows of five score balls: a ball lights for each point of its side. The rows never
// read past their fifth ball, whatever the score.
#pragma once

#include <vector>

#include "engine/objects/component.h"
#include "engine/objects/object.h"
#include "engine/ui/graphic.h"
#include "volleyball/match/score.h"

namespace volleyball {

class VolleyballController;

class VolleyBallScoreController : public engine::Component {
 public:
  static constexpr int kBalls = 5;
  static constexpr float kDim = 0.4f;

  std::vector<engine::Handle<engine::Image>> list_BomselBalls;
  std::vector<engine::Handle<engine::Image>> list_DolphinBalls;
  engine::Handle<volleyball::VolleyballController> VolleyballController;

  void Score_OnScoreChange(Score& obj);
  void RebuildBalls();

 protected:
  void Start() override;
  void OnDisable() override;
};

}  // namespace volleyball
