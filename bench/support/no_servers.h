// For the benchmarks that play the game in their own process: every server the settings name is
// left unset, so the game sends no request. A frame is what they measure; a request to a server
// that is not there (the promotion list is asked on every platform, and asked again every few
// seconds while it fails) would put the network's allocations and work into the frames.
//
//   app::Game game(options);
//   bench::AskNoServer();
//   game.Boot();
#pragma once

#include "framework/settings/server_hosts.h"

namespace bench {

inline void AskNoServer() {
  for (const char* host : {"promotion", "analytics", "store"})
    Kelvo::ServerHosts::Override(host, "");
}

}  // namespace bench
