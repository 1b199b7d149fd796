#include "engine/net/http_share.h"

#include <utility>

#include "engine/net/curl_library.h"

namespace engine::net {
namespace {

CURLcode TrustShared(CURL*, void* ssl_ctx, void* trust) {
  return static_cast<TrustStore*>(trust)->UseIn(static_cast<ssl_ctx_st*>(ssl_ctx))
             ? CURLE_OK
             : CURLE_SSL_CACERT_BADFILE;
}

}  // namespace

HttpShare::HttpShare(std::filesystem::path extra_ca_file) : trust_(std::move(extra_ca_file)) {}

HttpShare::~HttpShare() {
  if (share_)
    Curl().share_cleanup(share_);
}

int HttpShare::Join(CURL* easy) {
  // Joined by a transfer with its handle, so libcurl is loaded; the share's handle is made with
  // the first.
  const CurlLibrary& curl = Curl();
  if (!share_made_) {
    share_made_ = true;
    // Every transfer runs on the main thread (libcurl's resolver threads never touch the share),
    // so the share needs no locks.
    share_ = curl.share_init();
    if (share_) {
      curl.share_setopt(share_, CURLSHOPT_SHARE, CURL_LOCK_DATA_DNS);
      curl.share_setopt(share_, CURLSHOPT_SHARE, CURL_LOCK_DATA_CONNECT);
      curl.share_setopt(share_, CURLSHOPT_SHARE, CURL_LOCK_DATA_SSL_SESSION);
    }
  }
  CURLcode status = CURLE_OK;
  auto set = [&](CURLoption option, auto value) {
    if (status == CURLE_OK)
      status = curl.easy_setopt(easy, option, value);
  };
  if (share_)
    set(CURLOPT_SHARE, share_);
  set(CURLOPT_DNS_CACHE_TIMEOUT, kLookupKeptSeconds);
  // The connection reads no certificate file of its own: the trust store hands it the system's
  // and the extra file's, read once for the share.
  set(CURLOPT_CAINFO, static_cast<const char*>(nullptr));
  set(CURLOPT_CAPATH, static_cast<const char*>(nullptr));
  set(CURLOPT_SSL_CTX_FUNCTION, &TrustShared);
  set(CURLOPT_SSL_CTX_DATA, static_cast<void*>(&trust_));
  // libcurl sets up a connection's certificate store after this callback has run, and would keep
  // the store it found (this share's) for the whole multi handle, so that a later share's
  // connections would trust this one's certificates.
  set(CURLOPT_CA_CACHE_TIMEOUT, 0L);
  return status;
}

}  // namespace engine::net
