// The one receiver of the scenes' animation events: the main menu's book, the thought clouds of
// the dressing room and the ice-cream stand, the lunch tray's menu card and the hotel corridor's
// turning table call its methods by name at chosen moments of their clips, and it passes each
// on: to its static event, to the scene controller that owns the moment (through
// AnimatorEventTargets) or to its own object. A target that is missing does nothing.
//
// OnAnimationEnded is a static event: a subscriber whose object is gone is never reached. The
// methods are listed by name (engine/objects/named_methods.h), so the clips' events reach them.
//
//   OnAnimatorEvents::OnAnimationEnded += engine::Callback<void()>(this, &Menu::OnBookOpened);
//   book->AddComponent<OnAnimatorEvents>();   // its clip's event "EventAnimEnded" raises it
#pragma once

#include "engine/objects/component.h"
#include "engine/objects/game_static.h"
#include "framework/services/safe_event.h"

namespace Bomsel {

class OnAnimatorEvents : public engine::Component {
 public:
  using delAnim = void();

  static inline engine::GameStatic<Kelvo::SafeEvent<delAnim>> OnAnimationEnded{"OnAnimatorEvents"};

  // Raises OnAnimationEnded.
  void EventAnimEnded();
  // The main menu hides the characters on the book's page.
  void MainMenuBookPageMiddlePos();
  // The dress-up controller, then the ice-cream stand, each that exists, shows its thing.
  void Scene7_CloudOpened();
  // Hides this object (the cloud).
  void Scene7_CloudFinish();
  // The lunch tray shows the wanted food on its menu card.
  void Scene8_MenuEnded();
  // The lunch-tray scene closes the menu card, this object.
  void Scene8_MenuEndedClosed();
  // The turning table on this object shows its current face.
  void Scene5_TurnTable();

  const engine::NamedMethods* namedMethods() const override;
};

}  // namespace Bomsel
