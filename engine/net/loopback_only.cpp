#include "engine/net/loopback_only.h"

#include <arpa/inet.h>

#include <atomic>
#include <string>

#include "engine/net/url_host.h"

namespace engine::net {
namespace {

std::atomic<bool> only_loopback{false};

}  // namespace

void ReachOnlyLoopback() {
  only_loopback = true;
}

bool OnlyLoopbackReached() {
  return only_loopback;
}

bool IsLoopbackAddress(std::string_view url) {
  const std::string host = UrlHost(url);
  if (host == "localhost" || host == "[::1]")
    return true;
  in_addr v4{};
  // Only the dotted form of four numbers: "127.1" and other short forms are left to no one.
  return inet_pton(AF_INET, host.c_str(), &v4) == 1 && (ntohl(v4.s_addr) >> 24) == 127;
}

}  // namespace engine::net
