#include "engine/net/http.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <optional>
#include <string>
#include <thread>

#include "engine/log.h"
#include "engine/objects/game_object.h"
#include "tests/engine/net/http_fixture.h"
#include "tests/support/clear_text_server.h"

namespace engine::net::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

TEST_F(HttpTest, GetAnswersWithStatusBodyAndHeaders) {
  server_.routes().Get("/story", [](const httplib::Request&, httplib::Response& res) {
    res.set_content("once upon a time", "text/plain");
  });
  ASSERT_TRUE(server_.Start());

  std::optional<HttpResponse> answer = Fetch(server_.Url("/story"));

  ASSERT_TRUE(answer);
  EXPECT_TRUE(answer->ok()) << answer->error_message;
  EXPECT_EQ(answer->status, 200);
  EXPECT_EQ(answer->body, "once upon a time");
  EXPECT_EQ(answer->Header("Content-Type"), "text/plain");
  EXPECT_EQ(answer->Header("content-length"), "16");
  EXPECT_EQ(answer->Header("X-Absent"), "");
  EXPECT_EQ(engine_.http().pending(), 0u);
}

TEST_F(HttpTest, CallsBackOnceOnTheMainThreadInTheNextTick) {
  server_.routes().Get("/story", [](const httplib::Request&, httplib::Response& res) {
    res.set_content("once", "text/plain");
  });
  ASSERT_TRUE(server_.Start());
  int calls = 0;
  bool in_frame = false;
  std::thread::id thread;
  HttpRequest request;
  request.url = server_.Url("/story");

  engine_.http().Send(request, HttpCallback::FromLambda([&](const HttpResponse&) {
                        ++calls;
                        in_frame = engine_.inFrame();
                        thread = std::this_thread::get_id();
                      }));
  EXPECT_EQ(calls, 0) << "never inside Send";
  engine_.Tick(0.016);
  EXPECT_EQ(calls, 1) << "virtual time waits for the answer";
  for (int i = 0; i < 10; ++i)
    engine_.Tick(0.016);

  EXPECT_EQ(calls, 1);
  EXPECT_TRUE(in_frame);
  EXPECT_EQ(thread, std::this_thread::get_id());
}

TEST_F(HttpTest, WithTheNetworksOwnTimingATickDoesNotWait) {
  server_.routes().Get("/fast", [](const httplib::Request&, httplib::Response& res) {
    res.set_content("fast", "text/plain");
  });
  ASSERT_TRUE(server_.Start());
  engine_.http().set_timing(NetworkTiming::AsTheyArrive);
  std::optional<HttpResponse> answer;
  HttpRequest request;
  request.url = server_.Url("/slow");
  engine_.http().Send(request,
                      HttpCallback::FromLambda([&](const HttpResponse& r) { answer = r; }));

  for (int i = 0; i < 5; ++i)
    engine_.Tick(0.016);
  EXPECT_FALSE(answer) << "the server holds the answer";
  EXPECT_EQ(engine_.http().pending(), 1u);
  gate_.Open();
  ASSERT_TRUE(TickUntil([&] { return answer.has_value(); }));
  EXPECT_EQ(answer->body, "late");

  // Back in virtual time, the next tick waits again.
  engine_.http().set_timing(NetworkTiming::AtNextFrame);
  answer = Fetch(server_.Url("/fast"));
  ASSERT_TRUE(answer);
  EXPECT_EQ(answer->body, "fast");
}

TEST_F(HttpTest, PostSendsBodyAndHeaders) {
  std::string method, body, content_type, story_header;
  server_.routes().Post("/save", [&](const httplib::Request& req, httplib::Response& res) {
    method = req.method;
    body = req.body;
    content_type = req.get_header_value("Content-Type");
    story_header = req.get_header_value("X-Story");
    res.status = 201;
    res.set_content("saved", "text/plain");
  });
  ASSERT_TRUE(server_.Start());
  HttpRequest request;
  request.method = HttpMethod::Post;
  request.url = server_.Url("/save");
  // Over 1 KiB, where libcurl would otherwise wait for "100 Continue".
  request.body = std::string(2000, 'p') + "{\"page\":3}";
  request.headers = {{"Content-Type", "application/json"}, {"X-Story", "bomsel"}};

  std::optional<HttpResponse> answer = Fetch(request);

  ASSERT_TRUE(answer);
  EXPECT_EQ(answer->status, 201);
  EXPECT_EQ(answer->body, "saved");
  EXPECT_EQ(method, "POST");
  EXPECT_EQ(body, request.body);
  EXPECT_EQ(content_type, "application/json");
  EXPECT_EQ(story_header, "bomsel");
}

TEST_F(HttpTest, ErrorStatusIsAnAnswerNotAFailure) {
  server_.routes().Get("/missing", [](const httplib::Request&, httplib::Response& res) {
    res.status = 404;
    res.set_content("no such page", "text/plain");
  });
  ASSERT_TRUE(server_.Start());

  std::optional<HttpResponse> answer = Fetch(server_.Url("/missing"));

  ASSERT_TRUE(answer);
  EXPECT_EQ(answer->error, HttpError::None);
  EXPECT_EQ(answer->status, 404);
  EXPECT_FALSE(answer->ok());
  EXPECT_EQ(answer->body, "no such page");
}

struct RedirectCase {
  const char* path;
  HttpError error;
  const char* body;
  // Part of the error message; empty for none.
  const char* message = "";
  friend void PrintTo(const RedirectCase& c, std::ostream* out) { *out << c.path; }
};

class HttpRedirectTest : public HttpTest, public ::testing::WithParamInterface<RedirectCase> {
 protected:
  // Where "/to-http" leads: a plain server that would answer.
  ClearTextServer clear_{"in the clear", "text/plain"};
};

TEST_P(HttpRedirectTest, FollowsAtMostFiveRedirectsAndOnlyToHttps) {
  // /hop/N redirects to /hop/N-1; /hop/0 answers.
  server_.routes().Get(R"(/hop/(\d+))", [](const httplib::Request& req, httplib::Response& res) {
    const int hops = std::stoi(req.matches[1]);
    if (hops == 0) {
      res.set_content("arrived", "text/plain");
    } else {
      res.set_redirect("/hop/" + std::to_string(hops - 1));
    }
  });
  ASSERT_TRUE(clear_.Start());
  server_.routes().Get("/to-http", [this](const httplib::Request&, httplib::Response& res) {
    res.set_redirect(clear_.Url("/clear?cid=installation"));
  });
  server_.routes().Get("/to-file", [](const httplib::Request&, httplib::Response& res) {
    res.set_redirect("file:///etc/hostname");
  });
  server_.routes().Get("/to-ftp", [](const httplib::Request&, httplib::Response& res) {
    res.set_redirect("ftp://127.0.0.1:1/secret");
  });
  ASSERT_TRUE(server_.Start());

  std::optional<HttpResponse> answer = Fetch(server_.Url(GetParam().path));

  ASSERT_TRUE(answer);
  EXPECT_EQ(answer->error, GetParam().error) << answer->error_message;
  EXPECT_EQ(answer->body, GetParam().body);
  EXPECT_THAT(answer->error_message, HasSubstr(GetParam().message));
  if (GetParam().error == HttpError::None) {
    EXPECT_EQ(answer->Header("Content-Type"), "text/plain");
  }
  EXPECT_THAT(clear_.Requests(), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Redirects, HttpRedirectTest,
    ::testing::Values(RedirectCase{"/hop/5", HttpError::None, "arrived"},
                      RedirectCase{"/hop/6", HttpError::Network, ""},
                      RedirectCase{"/to-http", HttpError::Network, "", "a redirect left https"},
                      RedirectCase{"/to-file", HttpError::Network, "", "a redirect left https"},
                      RedirectCase{"/to-ftp", HttpError::Network, "", "a redirect left https"}),
    [](const auto& info) {
      std::string name = info.param.path + 1;
      std::replace(name.begin(), name.end(), '/', '_');
      std::replace(name.begin(), name.end(), '-', '_');
      return name;
    });

TEST_F(HttpTest, AnAddressThatIsNotHttpsIsNeverSent) {
  ClearTextServer clear("in the clear", "text/plain");
  ASSERT_TRUE(clear.Start());

  std::optional<HttpResponse> answer = Fetch(clear.Url("/?cid=installation"));

  ASSERT_TRUE(answer);
  EXPECT_EQ(answer->error, HttpError::Network);
  EXPECT_THAT(answer->error_message, HasSubstr("only https"));
  EXPECT_EQ(answer->body, "");
  EXPECT_THAT(clear.Requests(), IsEmpty());
}

struct SizeCase {
  const char* name;
  const char* path;
  HttpError error;
  friend void PrintTo(const SizeCase& c, std::ostream* out) { *out << c.name; }
};

class HttpSizeCapTest : public HttpTest, public ::testing::WithParamInterface<SizeCase> {};

TEST_P(HttpSizeCapTest, AnswerOverTheCapIsAbortedAsTooLarge) {
  server_.routes().Get("/exact", [](const httplib::Request&, httplib::Response& res) {
    res.set_content(std::string(1024, 'x'), "text/plain");
  });
  server_.routes().Get("/announced", [](const httplib::Request&, httplib::Response& res) {
    res.set_content(std::string(1025, 'x'), "text/plain");
  });
  // No length up front and no end: only the client's cap can stop it.
  server_.routes().Get("/endless", [](const httplib::Request&, httplib::Response& res) {
    res.set_chunked_content_provider("text/plain", [](size_t, httplib::DataSink& sink) {
      const std::string block(512, 'x');
      return sink.write(block.data(), block.size());
    });
  });
  ASSERT_TRUE(server_.Start());
  HttpRequest request;
  request.url = server_.Url(GetParam().path);
  request.max_response_bytes = 1024;

  std::optional<HttpResponse> answer = Fetch(request);

  ASSERT_TRUE(answer);
  EXPECT_EQ(answer->error, GetParam().error) << answer->error_message;
  EXPECT_EQ(answer->body.size(), GetParam().error == HttpError::None ? 1024u : 0u);
}

INSTANTIATE_TEST_SUITE_P(Caps, HttpSizeCapTest,
                         ::testing::Values(SizeCase{"Exact", "/exact", HttpError::None},
                                           SizeCase{"Announced", "/announced", HttpError::TooLarge},
                                           SizeCase{"Endless", "/endless", HttpError::TooLarge}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(HttpTest, SlowAnswerTimesOutAndTheTickWaitsNoLonger) {
  ASSERT_TRUE(server_.Start());
  HttpRequest request;
  request.url = server_.Url("/slow");
  request.timeout = std::chrono::milliseconds(200);
  LogCapture log;

  // The gate stays shut, so only the request's own timeout can end the tick's wait.
  std::optional<HttpResponse> answer = Fetch(request);

  ASSERT_TRUE(answer);
  EXPECT_EQ(answer->error, HttpError::Timeout);
  EXPECT_EQ(answer->status, 0);
  // The client tells its caller, not the log: each caller says what its own failure calls for.
  EXPECT_TRUE(log.Entries().empty());
  EXPECT_EQ(answer->ErrorText().rfind("Timeout: ", 0), 0u) << answer->ErrorText();
}

TEST_F(HttpTest, NothingListeningIsANetworkError) {
  int port = 0;
  {
    LoopbackServer closed(certificate_);
    ASSERT_TRUE(closed.Start());
    port = closed.port();
  }

  std::optional<HttpResponse> answer = Fetch("https://127.0.0.1:" + std::to_string(port) + "/");

  ASSERT_TRUE(answer);
  EXPECT_EQ(answer->error, HttpError::Network);
  EXPECT_FALSE(answer->error_message.empty());
  EXPECT_EQ(answer->status, 0);
}

TEST_F(HttpTest, CancelledRequestNeverCallsBack) {
  server_.routes().Get("/fast", [](const httplib::Request&, httplib::Response& res) {
    res.set_content("fast", "text/plain");
  });
  ASSERT_TRUE(server_.Start());
  std::vector<std::string> heard;
  auto note = [&](std::string what) {
    return HttpCallback::FromLambda([&heard, what](const HttpResponse&) { heard.push_back(what); });
  };
  HttpRequest slow;
  slow.url = server_.Url("/slow");
  HttpRequest fast;
  fast.url = server_.Url("/fast");
  // The slow request stays in flight over many frames, which virtual time never lets happen.
  engine_.http().set_timing(NetworkTiming::AsTheyArrive);

  HttpHandle cancelled = engine_.http().Send(slow, note("cancelled"));
  HttpHandle answered = engine_.http().Send(fast, note("fast"));
  ASSERT_TRUE(TickUntil([&] { return !heard.empty(); }));
  EXPECT_TRUE(engine_.http().Cancel(cancelled));
  // Once the held answer is let go, a later request shows whether it still came through.
  gate_.Open();
  engine_.http().Send(fast, note("fence"));
  ASSERT_TRUE(TickUntil([&] { return heard.size() >= 2; }));
  for (int i = 0; i < 20; ++i)
    engine_.Tick(0.016);

  EXPECT_THAT(heard, ElementsAre("fast", "fence"));
  EXPECT_FALSE(engine_.http().Cancel(cancelled)) << "already cancelled";
  EXPECT_FALSE(engine_.http().Cancel(answered)) << "already called back";
  EXPECT_FALSE(engine_.http().Cancel(HttpHandle{}));
  EXPECT_EQ(engine_.http().pending(), 0u);
}

TEST_F(HttpTest, CallbackOfADestroyedObjectIsNotCalled) {
  ASSERT_TRUE(server_.Start());
  // The object goes while its request is in flight over frames.
  engine_.http().set_timing(NetworkTiming::AsTheyArrive);
  GameObject* listener = GameObject::Create("Listener");
  bool called = false;
  HttpRequest request;
  request.url = server_.Url("/slow");
  engine_.http().Send(request,
                      HttpCallback::Bind(listener, [&](const HttpResponse&) { called = true; }));

  Destroy(listener);
  engine_.Tick(0.016);  // the object is gone at the end of this frame
  gate_.Open();
  ASSERT_TRUE(TickUntil([&] { return engine_.http().pending() == 0; }));

  EXPECT_FALSE(called);
}

TEST_F(HttpTest, ThrowingCallbackIsLoggedAndTheFrameGoesOn) {
  server_.routes().Get("/story", [](const httplib::Request&, httplib::Response& res) {
    res.set_content("once", "text/plain");
  });
  ASSERT_TRUE(server_.Start());
  LogCapture log;
  HttpRequest request;
  request.url = server_.Url("/story");
  bool first = false;
  bool second = false;
  engine_.http().Send(request, HttpCallback::FromLambda([&](const HttpResponse&) {
                        first = true;
                        throw std::runtime_error("bad page");
                      }));
  engine_.http().Send(request,
                      HttpCallback::FromLambda([&](const HttpResponse&) { second = true; }));

  // The two answers may arrive in either order, both in the next tick.
  engine_.Tick(0.016);
  EXPECT_TRUE(first && second);
  EXPECT_TRUE(log.Contains("runtime_error: bad page"));
}

TEST_F(HttpTest, ClientDestroyedInFlightCallsNothingBackAndLeavesNoFiles) {
  ASSERT_TRUE(server_.Start());
  bool called = false;
  auto mark = HttpCallback::FromLambda([&](const HttpResponse&) { called = true; });
  {
    HttpClient client;
    client.TrustCertificateFile(certificate_.cert);
    HttpRequest request;
    request.url = server_.Url("/slow");
    client.Send(request, mark);
    client.Download(request, folder_ / "page.txt", mark);
    for (int i = 0; i < 50; ++i)
      client.Poll();
    EXPECT_EQ(client.pending(), 2u);
  }

  EXPECT_FALSE(called);
  EXPECT_TRUE(FilesInFolder().empty());
}

}  // namespace
}  // namespace engine::net::testing
