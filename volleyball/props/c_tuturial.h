// The first-hit hint: a hand over the member the first shot flies to, which holds the flight
// until the child taps. The member, the ball and the preview dots are drawn on the "timer" layer
// above the hint while it shows. Shown once per installation ("firstHit" stays stored).
#pragma once

#include "engine/objects/component.h"
#include "engine/objects/game_object.h"
#include "engine/objects/object.h"
#include "engine/objects/transform.h"
#include "engine/time/routine.h"

namespace volleyball {

class Player;

class C_Tuturial : public engine::Component {
 public:
  engine::Handle<engine::GameObject> _hand;

  void f_ActiveTutor(Player* _player);
  void f_DeActiveTutor();

 private:
  // Puts every sprite below `root` (not its own) on `layer`, one step a level.
  engine::Routine SetLayer(engine::Handle<engine::Transform> root, const char* layer);
  void SetDotsLayer(const char* layer);

  engine::Handle<Player> _currentP;
};

}  // namespace volleyball
