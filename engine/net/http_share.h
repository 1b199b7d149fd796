// What the requests of one HTTP client share while its trust stays the same: the connections
// kept open, the TLS sessions to resume, the answers of name lookups and the trusted
// certificates (engine/net/trust_store.h). Internal to engine/net; the client makes a new share
// whenever it trusts another file, so that no connection or session checked under one trust
// serves a request sent under another, and each transfer keeps the share it joined until it
// ends.
//
// A request to a host seen before then reuses its connection, or resumes its TLS session, and
// skips the name lookup and its thread while the lookup's answer is kept
// (kLookupKeptSeconds). An address whose host is an IP literal never needs a lookup at all.
//
//   auto share = std::make_shared<HttpShare>(extra_ca_file);
//   if (CURLcode status = share->Join(easy); status != CURLE_OK) ...
#pragma once

#include <filesystem>

#include "engine/net/trust_store.h"

typedef void CURL;
typedef void CURLSH;

namespace engine::net {

class HttpShare {
 public:
  // How long a name's addresses are kept once looked up.
  static constexpr long kLookupKeptSeconds = 300;

  explicit HttpShare(std::filesystem::path extra_ca_file);
  ~HttpShare();
  HttpShare(const HttpShare&) = delete;
  HttpShare& operator=(const HttpShare&) = delete;

  // Sets `easy` to share what the others share and to trust this share's certificates; the
  // handle must be cleaned up before the share goes. Returns libcurl's verdict (an int, which is
  // its CURLcode).
  int Join(CURL* easy);

 private:
  CURLSH* share_ = nullptr;  // made by the first Join
  bool share_made_ = false;
  TrustStore trust_;
};

}  // namespace engine::net
