// A self-signed certificate for 127.0.0.1, made at run time for the HTTPS loopback tests.
//
//   TestCertificate certificate = TestCertificate::Write(folder, "server");
//   LoopbackServer server(certificate);  ...  client.TrustCertificateFile(certificate.cert);
#pragma once

#include <filesystem>
#include <string>

namespace engine::net::testing {

struct TestCertificate {
  std::filesystem::path cert;  // PEM certificate, also the CA to trust
  std::filesystem::path key;   // PEM private key

  // Writes "<name>.crt" and "<name>.key" into `folder`: a fresh P-256 key and a certificate
  // with CN=127.0.0.1 and subjectAltName IP:127.0.0.1, valid for a day.
  static TestCertificate Write(const std::filesystem::path& folder, const std::string& name);
};

}  // namespace engine::net::testing
