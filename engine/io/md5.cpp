#include "engine/io/md5.h"

#include <openssl/evp.h>

#include "engine/log.h"
#include "engine/shared_library.h"

namespace engine {
namespace {

// The file name is the library's soname, fixed for each major version.
static_assert(OPENSSL_VERSION_MAJOR == 3);

// The crypto library's digest, loaded with the first sum: only the requests to the maker's
// servers need one.
struct Crypto {
  decltype(&::EVP_Digest) digest = nullptr;
  decltype(&::EVP_md5) md5 = nullptr;
};

// Says once why, when the library cannot be loaded; every sum asked for then is empty.
const Result<Crypto>& LoadCrypto() {
  // Never destroyed (engine/shared_library.h).
  static const Result<Crypto>& loaded = *new Result<Crypto>([] {
    Result<Crypto> crypto =
        SharedLibrary::LoadTable<Crypto>("libcrypto.so.3", [](SharedLibrary& library, Crypto& c) {
          library.Find(c.digest, "EVP_Digest");
          library.Find(c.md5, "EVP_md5");
        });
    if (!crypto)
      Log::Error("Md5Hex: " + crypto.error().message + "; no MD5 sums are made");
    return crypto;
  }());
  return loaded;
}

}  // namespace

std::string Md5Hex(std::string_view bytes) {
  const Result<Crypto>& crypto = LoadCrypto();
  if (!crypto)
    return {};
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int length = 0;
  if (crypto->digest(bytes.data(), bytes.size(), digest, &length, crypto->md5(), nullptr) != 1) {
    Log::Error("Md5Hex: MD5 is not available from the crypto library");
    return {};
  }
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string hex;
  hex.reserve(length * 2);
  for (unsigned int i = 0; i < length; ++i) {
    hex += kDigits[digest[i] >> 4];
    hex += kDigits[digest[i] & 0x0f];
  }
  return hex;
}

}  // namespace engine
