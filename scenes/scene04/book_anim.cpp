/*
 * Receives a clip's animation events by name and turns them into a shown object, a sound or a
 * raised event that other code can subscribe to.
 */
#include "scenes/scene04/book_anim.h"

#include "engine/objects/named_methods.h"
#include "story/sound/sfx.h"

namespace Bomsel {

void book_anim::Start() {
  instance = this;
}

void book_anim::Order() {
  if (engine::GameObject* shown = one.get())
    shown->SetActive(true);
}

void book_anim::AnimEnd() {
  OnAnimEndedEvent.Invoke(true);
}

void book_anim::PageSound() {
  SFX::Play("открывает книги, дает деньги", 1);
}

const engine::NamedMethods* book_anim::namedMethods() const {
  // Built on the first call and then shared by every book; a clip's event name must match one of
  // these strings.
  static const engine::NamedMethods methods = engine::NamedMethods("book_anim")
                                                  .Method("Order", &book_anim::Order)
                                                  .Method("AnimEnd", &book_anim::AnimEnd)
                                                  .Method("PageSound", &book_anim::PageSound);
  return &methods;
}

}  // namespace Bomsel
