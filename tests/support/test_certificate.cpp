/*
 * Makes a key, builds a certificate around it in memory, signs it with that same key and writes
 * both as PEM. Failures are reported as gtest failures, not in the result, which holds the two
 * paths either way.
 */
#include "tests/support/test_certificate.h"

#include <gtest/gtest.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <cstdio>
#include <memory>

namespace engine::net::testing {
namespace {

template <auto Free>
struct Deleter {
  template <class T>
  void operator()(T* p) const {
    Free(p);
  }
};
using KeyPtr = std::unique_ptr<EVP_PKEY, Deleter<EVP_PKEY_free>>;
using CertPtr = std::unique_ptr<X509, Deleter<X509_free>>;
using ExtensionPtr = std::unique_ptr<X509_EXTENSION, Deleter<X509_EXTENSION_free>>;
using FilePtr = std::unique_ptr<std::FILE, Deleter<std::fclose>>;

void AddExtension(X509* cert, int nid, const char* value) {
  X509V3_CTX context;
  X509V3_set_ctx_nodb(&context);
  X509V3_set_ctx(&context, cert, cert, nullptr, nullptr, 0);
  ExtensionPtr extension(X509V3_EXT_conf_nid(nullptr, &context, nid, value));
  // ASSERT leaves only this function; the caller goes on without the extension.
  ASSERT_TRUE(extension);
  // The certificate takes a copy, so the pointer here still frees its own; -1 appends.
  ASSERT_EQ(X509_add_ext(cert, extension.get(), -1), 1);
}

}  // namespace

TestCertificate TestCertificate::Write(const std::filesystem::path& folder,
                                       const std::string& name) {
  TestCertificate result{folder / (name + ".crt"), folder / (name + ".key")};

  KeyPtr key(EVP_EC_gen("P-256"));
  EXPECT_TRUE(key);
  CertPtr cert(X509_new());
  X509_set_version(cert.get(), 2);  // v3, for the extensions
  ASN1_INTEGER_set(X509_get_serialNumber(cert.get()), 1);
  // Starting a minute in the past allows for small clock differences.
  X509_gmtime_adj(X509_getm_notBefore(cert.get()), -60);
  X509_gmtime_adj(X509_getm_notAfter(cert.get()), 24 * 60 * 60);
  X509_set_pubkey(cert.get(), key.get());
  X509_NAME* subject = X509_get_subject_name(cert.get());
  X509_NAME_add_entry_by_txt(subject, "CN", MBSTRING_ASC,
                             reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1, 0);
  // The issuer name is copied, so the subject must be complete by now; equal names mark it
  // self-signed.
  X509_set_issuer_name(cert.get(), subject);
  AddExtension(cert.get(), NID_basic_constraints, "critical,CA:TRUE");
  // Clients match an address against the IP entries here, not against the common name.
  AddExtension(cert.get(), NID_subject_alt_name, "IP:127.0.0.1");
  // The signature covers all the fields set above, so any change to them belongs before it.
  EXPECT_GT(X509_sign(cert.get(), key.get(), EVP_sha256()), 0);

  FilePtr cert_file(std::fopen(result.cert.c_str(), "w"));
  FilePtr key_file(std::fopen(result.key.c_str(), "w"));
  EXPECT_TRUE(cert_file && key_file);
  if (cert_file && key_file) {
    EXPECT_EQ(PEM_write_X509(cert_file.get(), cert.get()), 1);
    EXPECT_EQ(
        PEM_write_PrivateKey(key_file.get(), key.get(), nullptr, nullptr, 0, nullptr, nullptr), 1);
  }
  return result;
}

}  // namespace engine::net::testing
