#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/net/http.h"
#include "tests/engine/net/http_fixture.h"
#include "tests/support/test_certificate.h"

namespace engine::net::testing {
namespace {

enum class Trust { SystemOnly, ServerCertificate, OtherCertificate };

struct TlsCase {
  const char* name;
  Trust trust;
  const char* host;
  HttpError error;
  friend void PrintTo(const TlsCase& c, std::ostream* out) { *out << c.name; }
};

class HttpsTest : public HttpTest, public ::testing::WithParamInterface<TlsCase> {};

TEST_P(HttpsTest, ChecksTheCertificateAndTheHostName) {
  const TestCertificate server_certificate = TestCertificate::Write(folder_, "server");
  const TestCertificate other_certificate = TestCertificate::Write(folder_, "other");
  LoopbackServer secure(server_certificate);
  secure.routes().Get("/story", [](const httplib::Request&, httplib::Response& res) {
    res.set_content("a secret story", "text/plain");
  });
  ASSERT_TRUE(secure.Start());
  if (GetParam().trust == Trust::SystemOnly) {
    engine_.http().TrustCertificateFile({});
  } else if (GetParam().trust == Trust::ServerCertificate) {
    engine_.http().TrustCertificateFile(server_certificate.cert);
  } else if (GetParam().trust == Trust::OtherCertificate) {
    engine_.http().TrustCertificateFile(other_certificate.cert);
  }

  std::optional<HttpResponse> answer = Fetch(secure.Url("/story", GetParam().host));

  ASSERT_TRUE(answer);
  EXPECT_EQ(answer->error, GetParam().error) << answer->error_message;
  if (GetParam().error == HttpError::None) {
    EXPECT_EQ(answer->status, 200);
    EXPECT_EQ(answer->body, "a secret story");
  } else {
    EXPECT_TRUE(answer->body.empty());
  }
}

INSTANTIATE_TEST_SUITE_P(
    Tls, HttpsTest,
    ::testing::Values(TlsCase{"Trusted", Trust::ServerCertificate, "127.0.0.1", HttpError::None},
                      TlsCase{"NotTrusted", Trust::SystemOnly, "127.0.0.1", HttpError::TlsFailure},
                      TlsCase{"OtherCertificateTrusted", Trust::OtherCertificate, "127.0.0.1",
                              HttpError::TlsFailure},
                      // The certificate names 127.0.0.1 only.
                      TlsCase{"WrongHostName", Trust::ServerCertificate, "localhost",
                              HttpError::TlsFailure}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(HttpTest, UnreadableTrustFileIsATlsFailure) {
  const TestCertificate certificate = TestCertificate::Write(folder_, "server");
  LoopbackServer secure(certificate);
  ASSERT_TRUE(secure.Start());
  engine_.http().TrustCertificateFile(folder_ / "missing.crt");

  std::optional<HttpResponse> answer = Fetch(secure.Url("/"));

  ASSERT_TRUE(answer);
  EXPECT_EQ(answer->error, HttpError::TlsFailure);
}

}  // namespace
}  // namespace engine::net::testing
