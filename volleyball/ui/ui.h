// The in-game score text, kept up to date with the match's score; the dolphins' skill buttons
// show only in a match of two children.
#pragma once

#include "engine/objects/component.h"
#include "engine/objects/game_object.h"
#include "engine/objects/object.h"
#include "volleyball/match/score.h"

namespace volleyball {

class Ui : public engine::Component {
 public:
  engine::Handle<engine::GameObject> DolphinSkisl;

  void ScoreUpdate(Score& score);

 protected:
  void Start() override;
};

}  // namespace volleyball
