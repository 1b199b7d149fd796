// Keeps its object alive across scene changes: on its first frame the object moves into the
// persistent scene (a root object only; the engine refuses others with a warning).
//
//   music_box->AddComponent<Bomsel::DontDestroyLoad>();
#pragma once

#include "engine/objects/component.h"

namespace Bomsel {

class DontDestroyLoad : public engine::Component {
 protected:
  void Start() override;
};

}  // namespace Bomsel
