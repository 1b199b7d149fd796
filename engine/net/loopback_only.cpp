#include "engine/net/loopback_only.h"

#include <arpa/inet.h>

#include <atomic>
#include <string>

#include "engine/net/curl_library.h"

namespace engine::net {
namespace {

std::atomic<bool> only_loopback{false};

// The host part of `url` as libcurl reads it (an IPv6 host in its brackets); empty when it reads
// none.
std::string HostOf(std::string_view url) {
  const Result<CurlLibrary>& curl = LoadCurl();
  if (!curl)
    return {};
  CURLU* parts = curl->url();
  if (!parts)
    return {};
  std::string host;
  char* found = nullptr;
  if (curl->url_set(parts, CURLUPART_URL, std::string(url).c_str(), 0) == CURLUE_OK &&
      curl->url_get(parts, CURLUPART_HOST, &found, 0) == CURLUE_OK) {
    host = found;
  }
  curl->free(found);
  curl->url_cleanup(parts);
  return host;
}

}  // namespace

void ReachOnlyLoopback() {
  only_loopback = true;
}

bool OnlyLoopbackReached() {
  return only_loopback;
}

bool IsLoopbackAddress(std::string_view url) {
  const std::string host = HostOf(url);
  if (host == "localhost" || host == "[::1]")
    return true;
  in_addr v4{};
  // Only the dotted form of four numbers: "127.1" and other short forms are left to no one.
  return inet_pton(AF_INET, host.c_str(), &v4) == 1 && (ntohl(v4.s_addr) >> 24) == 127;
}

}  // namespace engine::net
