// The certificates an HTTP client trusts, loaded once for all its connections.
//
// libcurl would otherwise read the system's whole CA bundle into every new TLS connection (tens
// of milliseconds each, and more again with an extra file, which keeps it from caching the
// bundle). The store here holds the system's certificates, taken from the system's hashed
// certificate folder as each is needed (or the bundle, read once, where there is no folder),
// and the certificates of the extra file read once; each connection's TLS context takes it as it
// is. Internal to engine/net.
//
//   TrustStore trust("/tmp/served/server.crt");
//   // in libcurl's TLS context callback:
//   if (!trust.UseIn(ssl_ctx)) return CURLE_SSL_CACERT_BADFILE;
#pragma once

#include <filesystem>

struct ssl_ctx_st;
struct x509_store_st;

namespace engine::net {

class TrustStore {
 public:
  // The system's certificates, and those in `extra_file` unless it is empty.
  explicit TrustStore(std::filesystem::path extra_file);
  ~TrustStore();
  TrustStore(const TrustStore&) = delete;
  TrustStore& operator=(const TrustStore&) = delete;

  // Makes the TLS context trust this store (read at the first call); false when the extra file
  // cannot be read, so the connection is refused rather than made with less trust than asked.
  bool UseIn(ssl_ctx_st* ssl_ctx);

 private:
  void Load();

  std::filesystem::path extra_file_;
  x509_store_st* store_ = nullptr;
  bool loaded_ = false;
  bool usable_ = false;
};

}  // namespace engine::net
