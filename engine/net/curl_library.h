// Internal to engine/net: libcurl, and the few OpenSSL functions a transfer's certificate store
// needs, loaded with the first request (engine/shared_library.h), so a run that sends none loads
// neither them nor what they stand on. libcurl's functions are named without their prefix,
// OpenSSL's by their own names.
//
//   const Result<CurlLibrary>& curl = LoadCurl();   // loaded and set up once for the process
//   CURL* easy = curl ? curl->easy_init() : nullptr;
#pragma once

#include <curl/curl.h>
#include <openssl/err.h>
#include <openssl/ssl.h>
#include <openssl/x509_vfy.h>

#include "engine/result.h"

namespace engine::net {

// libcurl's functions the client calls, without "curl_".
// clang-format off
#define BOMSEL_CURL_FUNCTIONS(X)                                                              \
  X(global_init) X(easy_strerror) X(easy_init) X(easy_setopt) X(easy_getinfo) X(easy_cleanup) \
  X(slist_append) X(slist_free_all) X(multi_init) X(multi_cleanup) X(multi_add_handle)        \
  X(multi_remove_handle) X(multi_perform) X(multi_poll) X(multi_info_read) X(url) X(url_set)   \
  X(url_get) X(url_cleanup) X(free) X(share_init) X(share_setopt) X(share_cleanup)
// clang-format on

struct CurlLibrary {
#define BOMSEL_CURL_POINTER(name) decltype(&::curl_##name) name = nullptr;
  BOMSEL_CURL_FUNCTIONS(BOMSEL_CURL_POINTER)
#undef BOMSEL_CURL_POINTER
};

// What the client uses of OpenSSL, whose libssl libcurl speaks TLS with, by their own names:
// loading a certificate file into a store, checking that a file holds a certificate
// (engine/net/certificate_file.h), and the trust store of a client's share
// (engine/net/trust_store.h).
// clang-format off
#define BOMSEL_TLS_FUNCTIONS(X)                                                               \
  X(X509_STORE_load_locations) X(ERR_clear_error) X(X509_STORE_new) X(X509_STORE_free)        \
  X(X509_STORE_get0_objects) X(X509_OBJECT_get_type) X(OPENSSL_sk_num) X(OPENSSL_sk_value)    \
  X(SSL_CTX_set1_cert_store) X(X509_STORE_set_flags) X(X509_STORE_load_path)                  \
  X(X509_STORE_load_file) X(X509_STORE_set_default_paths)
// clang-format on

struct TlsLibrary {
#define BOMSEL_TLS_POINTER(name) decltype(&::name) name = nullptr;
  BOMSEL_TLS_FUNCTIONS(BOMSEL_TLS_POINTER)
#undef BOMSEL_TLS_POINTER
};

// libcurl, loaded and globally set up at the first call; an error when it cannot be.
const Result<CurlLibrary>& LoadCurl();
// The loaded libcurl, for what runs only after LoadCurl() succeeded (a transfer with a handle).
inline const CurlLibrary& Curl() {
  return *LoadCurl();
}
// OpenSSL's libssl, loaded at the first call.
const Result<TlsLibrary>& LoadTls();

}  // namespace engine::net
