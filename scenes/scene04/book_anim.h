// The picture book of "Scene4": its clips call these methods as animation events, and the end of
// each clip goes out through a static event that the scene's script waits on.
//
// The event and `instance` outlive the scene; `instance` is a handle, so it reads as none once
// the book is gone, and a subscriber whose object is gone is never reached.
//
//   book_anim::OnAnimEndedEvent += engine::Callback<book_anim::AnimEnded>(this, &Scene4::OnAnim);
//   book->GetComponent<engine::Animator>()->Play("book_puzzle_2");   // ends in AnimEnd()
#pragma once

#include "engine/objects/component.h"
#include "engine/objects/game_object.h"
#include "engine/objects/game_static.h"
#include "engine/objects/object.h"
#include "framework/services/safe_event.h"

namespace Bomsel {

class book_anim : public engine::Component {
 public:
  using AnimEnded = void(bool);

  static inline engine::GameStatic<Kelvo::SafeEvent<AnimEnded>> OnAnimEndedEvent{"book_anim"};
  // The last book that reached its first frame.
  static inline engine::GameStatic<engine::Handle<book_anim>> instance;

  // What the opening clip shows (a scene setting).
  engine::Handle<engine::GameObject> one;

  // Shows `one`.
  void Order();
  // Raises OnAnimEndedEvent(true).
  void AnimEnd();
  // The page-turn effect.
  void PageSound();

  const engine::NamedMethods* namedMethods() const override;

 protected:
  void Start() override;
};

}  // namespace Bomsel
