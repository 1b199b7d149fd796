#include "engine/net/curl_library.h"

#include <string>

#include "engine/shared_library.h"

namespace engine::net {

// The file names are the libraries' sonames: libcurl's has been 4 since 2006, OpenSSL's follows
// its major version.
static_assert(LIBCURL_VERSION_MAJOR >= 7 && OPENSSL_VERSION_MAJOR == 3);

const Result<CurlLibrary>& LoadCurl() {
  // libcurl's global set-up is not safe to race; the first request does it once for the process.
  // Never destroyed (engine/shared_library.h).
  static const Result<CurlLibrary>& loaded = *new Result<CurlLibrary>([]() -> Result<CurlLibrary> {
    Result<CurlLibrary> curl = SharedLibrary::LoadTable<CurlLibrary>(
        "libcurl.so.4", [](SharedLibrary& library, CurlLibrary& table) {
#define BOMSEL_FIND(name) library.Find(table.name, "curl_" #name);
          BOMSEL_CURL_FUNCTIONS(BOMSEL_FIND)
#undef BOMSEL_FIND
        });
    if (!curl)
      return curl;
    if (const CURLcode status = curl->global_init(CURL_GLOBAL_DEFAULT); status != CURLE_OK)
      return Error{ErrorCode::IoError,
                   std::string("libcurl did not start: ") + curl->easy_strerror(status)};
    return curl;
  }());
  return loaded;
}

const Result<TlsLibrary>& LoadTls() {
  // Never destroyed (engine/shared_library.h).
  static const Result<TlsLibrary>& loaded =
      *new Result<TlsLibrary>(SharedLibrary::LoadTable<TlsLibrary>(
          "libssl.so.3", [](SharedLibrary& library, TlsLibrary& tls) {
  // libcrypto's among them are found through libssl, which stands on it.
#define BOMSEL_FIND(name) library.Find(tls.name, #name);
            BOMSEL_TLS_FUNCTIONS(BOMSEL_FIND)
#undef BOMSEL_FIND
          }));
  return loaded;
}

}  // namespace engine::net
