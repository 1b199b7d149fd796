#include "engine/net/trust_store.h"

#include <string>
#include <system_error>
#include <utility>

#include "engine/net/curl_library.h"

namespace engine::net {
namespace {

// Where libcurl was built to find the system's certificates: a hashed folder and a bundle file,
// either of which may be missing.
struct SystemCertificates {
  std::string folder;
  std::string bundle;
};

const SystemCertificates& System() {
  static const SystemCertificates system = [] {
    SystemCertificates found;
    // Asked by a transfer, so libcurl is loaded.
    const CurlLibrary& curl = Curl();
    if (CURL* probe = curl.easy_init()) {
      char* folder = nullptr;
      char* bundle = nullptr;
      if (curl.easy_getinfo(probe, CURLINFO_CAPATH, &folder) == CURLE_OK && folder)
        found.folder = folder;
      if (curl.easy_getinfo(probe, CURLINFO_CAINFO, &bundle) == CURLE_OK && bundle)
        found.bundle = bundle;
      curl.easy_cleanup(probe);
    }
    return found;
  }();
  return system;
}

bool IsFolder(const std::string& path) {
  std::error_code ignored;
  return !path.empty() && std::filesystem::is_directory(path, ignored);
}

}  // namespace

TrustStore::TrustStore(std::filesystem::path extra_file) : extra_file_(std::move(extra_file)) {}

TrustStore::~TrustStore() {
  if (store_)
    LoadTls()->X509_STORE_free(store_);
}

void TrustStore::Load() {
  loaded_ = true;
  const Result<TlsLibrary>& loaded = LoadTls();
  if (!loaded)
    return;
  const TlsLibrary& tls = *loaded;
  store_ = tls.X509_STORE_new();
  if (!store_)
    return;
  // The checks libcurl sets on the store it makes: a certificate of the store ends the chain
  // even when it is not a root.
  tls.X509_STORE_set_flags(store_, X509_V_FLAG_PARTIAL_CHAIN | X509_V_FLAG_TRUSTED_FIRST);
  const SystemCertificates& system = System();
  // A folder of hashed names is read one certificate at a time, when a chain needs it.
  if (IsFolder(system.folder))
    tls.X509_STORE_load_path(store_, system.folder.c_str());
  else if (!system.bundle.empty())
    tls.X509_STORE_load_file(store_, system.bundle.c_str());
  else
    tls.X509_STORE_set_default_paths(store_);
  // A system without certificates still trusts the extra file; what failed above is not ours
  // to report.
  tls.ERR_clear_error();
  usable_ = extra_file_.empty() || tls.X509_STORE_load_file(store_, extra_file_.c_str()) == 1;
  tls.ERR_clear_error();
}

bool TrustStore::UseIn(ssl_ctx_st* ssl_ctx) {
  if (!loaded_)
    Load();
  if (!usable_ || !store_)
    return false;
  // The context holds its own reference; the store outlives every connection that took it.
  LoadTls()->SSL_CTX_set1_cert_store(ssl_ctx, store_);
  return true;
}

}  // namespace engine::net
