// The match's collider buttons: a 2D collider on the object takes the pointer; a press released
// over it raises OnClick (a failing handler is logged as "OnClick Error" and the game goes on).
// While the pointer is over the button its hover effect runs, and its leave effect once it has
// gone. ScaleButton shrinks to 90 % of its start scale under the pointer and grows to 110 % once
// it has left; SpriteButton shows its selected picture under the pointer.
//
//   auto* restart = object->AddComponent<volleyball::ScaleButton>();   // beside a BoxCollider2D
//   restart->OnClick += engine::Callback<void()>(panel, &PausePanel::OnPlayRestart_ButtonClick);
#pragma once

#include <string>

#include "engine/event.h"
#include "engine/math/math.h"
#include "engine/objects/component.h"
#include "engine/objects/object.h"
#include "engine/objects/sprite_renderer.h"
#include "engine/physics/mouse_events.h"
#include "engine/time/routine.h"

namespace volleyball {

class Button : public engine::Component, public engine::IMouseHandler {
 public:
  engine::Event<void()> OnClick{engine::EventOptions{.failure = engine::SubscriberFailure::PassOn}};
  // The pointer is over the button.
  bool MouseOverLock = false;

 protected:
  void Awake() override;
  void OnMouseOver() override;
  void OnMouseExit() override;
  void OnMouseUpAsButton() override;
  virtual engine::Routine _OnMouseExit();
  virtual engine::Routine _OnMouseOver();
};

class ScaleButton : public Button {
 public:
  static constexpr float Speed = 3;

 protected:
  void Start() override;
  engine::Routine _OnMouseExit() override;
  engine::Routine _OnMouseOver() override;

 private:
  // Eases the scale towards `target` while the pointer stays over (or away, `over` false).
  engine::Routine ScaleTowards(engine::Vector3 target, bool over);

  engine::Vector3 _scleOffset;
  engine::Vector3 _startScale;
};

class SpriteButton : public Button {
 public:
  // The picture shown under the pointer.
  std::string SelectButtonSprite;

 protected:
  void Start() override;
  engine::Routine _OnMouseExit() override;
  engine::Routine _OnMouseOver() override;

 private:
  std::string _buttonSprite;
  engine::Handle<engine::SpriteRenderer> _spriteRenderer;
};

}  // namespace volleyball
