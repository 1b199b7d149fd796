// The settings' promotion server is a name outside this machine, and a game on the phone
// platform asks it for the promotion list a frame after it starts. A test game points it at a
// loopback port that nobody listens on, so no test reaches outside: the request fails at once,
// with one warning.
//
//   app::Game game(options);              // on the phone platform
//   app::testing::PromotionOnLoopback();  // before the game runs a frame
//   game.Boot();
#pragma once

#include "framework/settings/server_hosts.h"

namespace app::testing {

inline void PromotionOnLoopback() {
  Kelvo::ServerHosts::Override("promotion", "https://127.0.0.1:9/Scr/");
}

}  // namespace app::testing
