// A panel that slides in from where it rests and back out again, one step a frame.
//
// A show slides it (active) towards (0, 0, 0) while a match is on, else towards (0, 8, 0), and
// raises OnOpen once it is there; a hide slides it back to where it rested at its creation,
// deactivates it and raises OnHide. A hide asked for while it still slides in is dropped; a show
// asked for while it slides out turns it back; an open panel that was switched off from outside
// hides at once.
//
//   panel->OnHide += engine::Callback<void()>::Bind(this, [this] { GameEnable(true); });
//   panel->ShowPanel();
#pragma once

#include "engine/event.h"
#include "engine/math/math.h"
#include "engine/objects/component.h"
#include "engine/time/routine.h"

namespace volleyball {

class Panel : public engine::Component {
 public:
  enum class EffectKind { Standart, Sortie };

  engine::Event<void()> OnOpen;
  engine::Event<void()> OnHide;
  // Where the hidden panel rests.
  engine::Vector3 StartPos;
  EffectKind Effect = EffectKind::Standart;
  // The share of the remaining way a second.
  float Speed = 5;
  bool CanHide = false;
  bool CanShow = false;

  virtual void ShowPanel();
  virtual void HidePanel();

 protected:
  // The rest position is taken when the panel first wakes (it may be built hidden).
  void Awake() override;
  engine::Routine _ShowPanel();
  engine::Routine _HidePanel();
};

}  // namespace volleyball
