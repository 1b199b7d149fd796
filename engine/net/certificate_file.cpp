#include "engine/net/certificate_file.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <memory>

#include "engine/net/curl_library.h"

namespace engine::net {

Status CheckCertificateFile(const std::filesystem::path& file) {
  if (!std::ifstream(file, std::ios::binary)) {
    return Error{ErrorCode::IoError, "cannot read " + file.string() + ": " + std::strerror(errno)};
  }
  const Result<TlsLibrary>& tls = LoadTls();
  if (!tls)
    return tls.error();
  // Loaded as a transfer loads it, into a store of its own, so the check and the use agree.
  const std::unique_ptr<X509_STORE, decltype(tls->X509_STORE_free)> store(tls->X509_STORE_new(),
                                                                          tls->X509_STORE_free);
  const bool loaded =
      store && tls->X509_STORE_load_locations(store.get(), file.c_str(), nullptr) == 1;
  tls->ERR_clear_error();
  bool certificate = false;
  if (loaded) {
    // The stack's own functions: OpenSSL's typed macros call them by their linked names.
    const OPENSSL_STACK* objects =
        reinterpret_cast<const OPENSSL_STACK*>(tls->X509_STORE_get0_objects(store.get()));
    for (int i = 0; i < tls->OPENSSL_sk_num(objects) && !certificate; ++i) {
      const auto* object = static_cast<const X509_OBJECT*>(tls->OPENSSL_sk_value(objects, i));
      certificate = tls->X509_OBJECT_get_type(object) == X509_LU_X509;
    }
  }
  if (!certificate)
    return Error{ErrorCode::InvalidArgument, file.string() + " holds no PEM certificate"};
  return {};
}

}  // namespace engine::net
