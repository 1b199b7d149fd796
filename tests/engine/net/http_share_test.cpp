// What the requests of one client share: failed name lookups kept for their period, kept
// connections, and the trust each request was sent under.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/net/http.h"
#include "tests/engine/net/http_fixture.h"

namespace engine::net::testing {
namespace {

using namespace std::chrono_literals;

// A label longer than 63 characters cannot be put into a name query, so the system's resolver
// refuses the name on the spot: its lookup fails without a packet leaving the machine.
const std::string kUnresolvable = std::string(70, 'a') + ".invalid";

HttpRequest To(const std::string& url, std::chrono::milliseconds failed_lookup_kept = 10s) {
  HttpRequest request;
  request.url = url;
  request.failed_lookup_kept = failed_lookup_kept;
  return request;
}

TEST_F(HttpTest, AFailedLookupFailsTheRequestsWithinItsPeriodAtOnce) {
  const std::optional<HttpResponse> first = Fetch(To("https://" + kUnresolvable + "/a"));
  ASSERT_TRUE(first);
  ASSERT_EQ(first->error, HttpError::Network);
  ASSERT_FALSE(first->error_message.empty());

  // With the network's own timing a tick never waits: only a request that is not asked again
  // (no lookup, no thread) has its answer in the first tick. Another path and port on the same
  // host are the same lookup.
  engine_.http().set_timing(NetworkTiming::AsTheyArrive);
  const std::optional<HttpResponse> again = Fetch(To("https://" + kUnresolvable + ":8443/b"));

  ASSERT_TRUE(again) << "asked again";
  EXPECT_EQ(again->error, HttpError::Network);
  EXPECT_EQ(again->error_message, first->error_message);
  EXPECT_EQ(again->status, 0);
  EXPECT_EQ(engine_.http().pending(), 0u);
}

TEST_F(HttpTest, AFailedLookupLeavesOtherHostsAlone) {
  server_.routes().Get("/story", [](const httplib::Request&, httplib::Response& res) {
    res.set_content("once", "text/plain");
  });
  ASSERT_TRUE(server_.Start());
  ASSERT_TRUE(Fetch(To("https://" + kUnresolvable + "/a")));

  const std::optional<HttpResponse> answer = Fetch(To(server_.Url("/story")));

  ASSERT_TRUE(answer);
  EXPECT_TRUE(answer->ok()) << answer->ErrorText();
  EXPECT_EQ(answer->body, "once");
}

// Each answer says which connection carried it: the client's port.
class KeptConnectionTest : public HttpTest {
 protected:
  KeptConnectionTest() {
    server_.KeepConnectionsOpen(100);
    server_.routes().Get("/port", [](const httplib::Request& req, httplib::Response& res) {
      res.set_content(std::to_string(req.remote_port), "text/plain");
    });
  }
};

TEST_F(KeptConnectionTest, RequestsOneAfterAnotherUseOneConnection) {
  ASSERT_TRUE(server_.Start());

  const std::optional<HttpResponse> first = Fetch(To(server_.Url("/port")));
  const std::optional<HttpResponse> second = Fetch(To(server_.Url("/port")));

  ASSERT_TRUE(first && second);
  ASSERT_TRUE(first->ok() && second->ok()) << first->ErrorText() << second->ErrorText();
  EXPECT_EQ(second->body, first->body);
}

TEST_F(KeptConnectionTest, AConnectionMadeUnderOneTrustServesNoRequestSentUnderAnother) {
  ASSERT_TRUE(server_.Start());
  const std::optional<HttpResponse> trusted = Fetch(To(server_.Url("/port")));
  ASSERT_TRUE(trusted);
  ASSERT_TRUE(trusted->ok()) << trusted->ErrorText();

  // The kept connection, and a resumed session, would skip the certificate check.
  engine_.http().TrustCertificateFile({});
  const std::optional<HttpResponse> untrusted = Fetch(To(server_.Url("/port")));
  engine_.http().TrustCertificateFile(certificate_.cert);
  const std::optional<HttpResponse> trusted_again = Fetch(To(server_.Url("/port")));

  ASSERT_TRUE(untrusted && trusted_again);
  EXPECT_EQ(untrusted->error, HttpError::TlsFailure) << untrusted->ErrorText();
  EXPECT_TRUE(trusted_again->ok()) << trusted_again->ErrorText();
  EXPECT_NE(trusted_again->body, trusted->body) << "a new connection";
}

}  // namespace
}  // namespace engine::net::testing
