// Links out of the game: a link component on a user-interface object, whose click opens a web
// page (the maker's site unless the scene names another), and Open, through which the game's
// code opens a page or a store link. Every link opened is written to the log.
//
//   go->AddComponent<Kelvo::OpenURL>()->URL = "https://kelvo.example/privacy";
//   Kelvo::OpenURL::Open("market://details?id=com.kelvo.bomsel");   // "OpenURL: market://..."
#pragma once

#include <string>

#include "engine/ui/pointer_events.h"
#include "framework/ui/pointer_click_base.h"

namespace Kelvo {

class OpenURL : public PointerClickBase {
 public:
  // The maker's web site.
  static constexpr const char* kMakersSite = "https://kelvo.example/";

  // The page to open (a scene setting).
  std::string URL = kMakersSite;

  // Opens `url` with the platform and writes "OpenURL: " and the address to the log.
  static void Open(const std::string& url);
  // Opens URL.
  void Click(engine::PointerEventData& eventData) override;
};

}  // namespace Kelvo
