// A request a routine waits for: its answer and error text, and the cancel when it goes first.
#include "engine/net/web_request.h"

#include <gtest/gtest.h>

#include <memory>

#include "tests/engine/net/http_fixture.h"

namespace engine::net::testing {
namespace {

class WebRequestTest : public HttpTest {
 protected:
  HttpRequest Get(const std::string& path) {
    HttpRequest request;
    request.url = server_.Url(path);
    return request;
  }
};

TEST_F(WebRequestTest, KeepsTheAnswerAndSaysWhatWentWrong) {
  server_.routes().Get("/ok", [](auto&, auto& res) { res.set_content("fine", "text/plain"); });
  server_.routes().Get("/gone", [](auto&, auto& res) { res.status = 404; });
  ASSERT_TRUE(server_.Start());
  WebRequest ok(Get("/ok"));
  WebRequest gone(Get("/gone"));
  EXPECT_FALSE(ok.done());
  EXPECT_EQ(ok.ErrorText(), "");
  ASSERT_TRUE(TickUntil([&] { return ok.done() && gone.done(); }));
  EXPECT_EQ(ok.response().body, "fine");
  EXPECT_EQ(ok.ErrorText(), "");
  EXPECT_EQ(gone.ErrorText(), "HTTP 404");

  HttpRequest nowhere;
  nowhere.url = "https://127.0.0.1:1/";
  WebRequest refused(std::move(nowhere));
  ASSERT_TRUE(TickUntil([&] { return refused.done(); }));
  EXPECT_EQ(refused.response().error, HttpError::Network);
  EXPECT_FALSE(refused.ErrorText().empty());
}

TEST_F(WebRequestTest, GoingBeforeItsAnswerCancelsTheRequest) {
  ASSERT_TRUE(server_.Start());
  auto request = std::make_unique<WebRequest>(Get("/slow"));
  EXPECT_EQ(engine_.http().pending(), 1u);
  request.reset();
  EXPECT_EQ(engine_.http().pending(), 0u);
  gate_.Open();
  engine_.Tick(0.016);
}

}  // namespace
}  // namespace engine::net::testing
