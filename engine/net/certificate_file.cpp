/*
 * Proves a file usable by opening it, loading it into a temporary OpenSSL store and looking for a
 * certificate among the loaded objects.
 */
#include "engine/net/certificate_file.h"

#include <openssl/err.h>
#include <openssl/x509_vfy.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <memory>

namespace engine::net {

Status CheckCertificateFile(const std::filesystem::path& file) {
  if (!std::ifstream(file, std::ios::binary)) {
    return Error{ErrorCode::IoError, "cannot read " + file.string() + ": " + std::strerror(errno)};
  }
  // Loaded as a transfer loads it, into a store of its own, so the check and the use agree.
  const std::unique_ptr<X509_STORE, decltype(&X509_STORE_free)> store(X509_STORE_new(),
                                                                      &X509_STORE_free);
  const bool loaded = store && X509_STORE_load_locations(store.get(), file.c_str(), nullptr) == 1;
  // A failed load leaves entries in the thread's OpenSSL error queue, where a later TLS call could
  // take them for its own.
  ERR_clear_error();
  bool certificate = false;
  if (loaded) {
    STACK_OF(X509_OBJECT)* objects = X509_STORE_get0_objects(store.get());
    // A PEM file with only revocation lists loads too, so the object types decide. The list
    // belongs to the store and is not freed here.
    for (int i = 0; i < sk_X509_OBJECT_num(objects) && !certificate; ++i)
      certificate = X509_OBJECT_get_type(sk_X509_OBJECT_value(objects, i)) == X509_LU_X509;
  }
  if (!certificate)
    return Error{ErrorCode::InvalidArgument, file.string() + " holds no PEM certificate"};
  return {};
}

}  // namespace engine::net
