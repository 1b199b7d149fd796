// A link on a user-interface object: a click opens a web page (the maker's site unless the scene
// names another).
//
//   go->AddComponent<Kelvo::OpenURL>()->URL = "https://kelvo.example/privacy";
#pragma once

#include <string>

#include "engine/ui/pointer_events.h"
#include "framework/ui/pointer_click_base.h"

namespace Kelvo {

class OpenURL : public PointerClickBase {
 public:
  // The page to open (a scene setting).
  std::string URL = "https://kelvo.example/";

  // Opens URL with the platform.
  void Click(engine::PointerEventData& eventData) override;
};

}  // namespace Kelvo
