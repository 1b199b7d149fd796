/*
 * Has libcurl parse the address and returns a copy of the host, or an empty string when a step
 * fails.
 */
#include "engine/net/url_host.h"

#include "engine/net/curl_library.h"

namespace engine::net {

std::string UrlHost(std::string_view url) {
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
  // libcurl allocated this text, so libcurl frees it; null is accepted.
  curl->free(found);
  curl->url_cleanup(parts);
  return host;
}

}  // namespace engine::net
