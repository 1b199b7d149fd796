// Animation events of the first page's intro: the family walks and stands, the car leaves, and
// the buttons come on. While a drive has been started since the page last came to rest, the car
// is asked to arrive each frame, and its arrival's events bring the page to rest.
#pragma once

#include "engine/objects/component.h"
#include "engine/objects/game_object.h"
#include "engine/objects/object.h"

namespace Bomsel {

class C_firstMove : public engine::Component {
 public:
  using Object = engine::Handle<engine::GameObject>;

  Object ob_dad, ob_tamsi, ob_ferlo, ob_Mom;  // each with an animator
  Object ob_car;                              // with an animator
  Object ob_buttons;

  void f_Walk();
  void f_idleTamsi();
  void f_idleFerlo();
  void f_idleMom();
  void f_idleDad();
  void f_WalkmOM();
  void f_WalkDad();
  void f_carLeav();
  void f_offFamaly();
  void f_allButtonOn();

  const engine::NamedMethods* namedMethods() const override;

 protected:
  void Update() override;
};

}  // namespace Bomsel
