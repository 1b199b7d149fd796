// An engagement test whose servers are one loopback HTTPS server with a run-time certificate
// that the engine's client trusts. Answers are set per path; every request is recorded as its
// target (path and query, as sent).
//
// The engine runs in virtual time, so a request sent in one frame is answered in the next (the
// frame loop waits for it, at most for the request's own timeout): runs repeat exactly.
//
//   Serve("/Scr/getpromosetjson.php", R"({"promo_set":[]})");
//   Start();  ...;  ASSERT_TRUE(TickUntil([&] { return Requests().size() == 1; }));
#pragma once

#include <condition_variable>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "tests/engagement/engagement_fixture.h"
#include "tests/support/loopback_server.h"
#include "tests/support/test_certificate.h"

namespace Kelvo::EngagementTests {

struct Answer {
  int status = 200;
  std::string body;
  std::string type = "application/octet-stream";
  // Holds the answer back until the test ends (a server that hangs).
  bool hang = false;
  // Sends the headers and the first half of the body, then closes the connection.
  bool cut = false;
  // Not empty: a redirect there (with `status` when it is a 3xx one, else 302), no body.
  std::string location;
};

class ServedTest : public EngagementTest {
 protected:
  ServedTest() {
    std::filesystem::create_directories(data_ / "certificate");
    certificate_ = engine::net::testing::TestCertificate::Write(data_ / "certificate", "server");
    server_ = std::make_unique<engine::net::testing::LoopbackServer>(certificate_);
    server_->routes().Get(".*",
                          [this](const httplib::Request& request, httplib::Response& response) {
                            Respond(request, response);
                          });
  }
  void SetUp() override { ASSERT_TRUE(server_->Start()); }
  void TearDown() override {
    EngagementTest::TearDown();  // the client closes its connections before the server stops
    {
      std::lock_guard lock(mutex_);
      released = true;
    }
    released_.notify_all();
    server_.reset();
  }

  // The server's side of one request, on its own thread.
  void Respond(const httplib::Request& request, httplib::Response& response) {
    Answer answer;
    {
      std::lock_guard lock(mutex_);
      requests_.push_back(request.target);
      const auto found = answers_.find(request.path);
      if (found == answers_.end()) {
        response.status = 404;
        return;
      }
      answer = found->second;
    }
    if (answer.hang) {
      std::unique_lock lock(mutex_);
      released_.wait(lock, [this] { return released; });
    }
    if (!answer.location.empty()) {
      response.set_redirect(answer.location, answer.status);
      return;
    }
    response.status = answer.status;
    if (answer.cut) {
      const std::string half = answer.body.substr(0, answer.body.size() / 2);
      response.set_content_provider(answer.body.size(), answer.type.c_str(),
                                    [half](size_t offset, size_t, httplib::DataSink& sink) {
                                      if (offset == 0)
                                        sink.write(half.data(), half.size());
                                      // False ends the connection before the rest.
                                      return offset == 0;
                                    });
      return;
    }
    response.set_content(answer.body, answer.type.c_str());
  }

  // Makes and boots the engine; its client trusts the server's certificate.
  void Start() {
    EngagementTest::Start();
    engine().http().TrustCertificateFile(certificate_.cert);
    ServerHosts::Override("promotion", Url("/Scr/"));
  }

  void Serve(const std::string& path, Answer answer) {
    std::lock_guard lock(mutex_);
    answers_[path] = std::move(answer);
  }
  void Serve(const std::string& path, std::string body) { Serve(path, Answer{200, body}); }
  // The targets of the requests received so far, in order.
  std::vector<std::string> Requests() {
    std::lock_guard lock(mutex_);
    return requests_;
  }
  // "127.0.0.1:<port>", the server's host as an address names it.
  std::string Host() const { return "127.0.0.1:" + std::to_string(server_->port()); }
  std::string Url(const std::string& path) const { return server_->Url(path); }

  // Ticks frames of 1/60 s until `done` holds, at most 3000 of them (50 s of game time).
  bool TickUntil(const std::function<bool()>& done) {
    for (int i = 0; i < 3000 && !done(); ++i)
      Tick(1, 1.0 / 60);
    return done();
  }
  // Ticks until no request is in flight.
  bool TickUntilAnswered() {
    return TickUntil([this] { return engine().http().pending() == 0; });
  }

 private:
  engine::net::testing::TestCertificate certificate_;
  std::unique_ptr<engine::net::testing::LoopbackServer> server_;
  std::mutex mutex_;
  std::condition_variable released_;
  bool released = false;
  std::map<std::string, Answer> answers_;
  std::vector<std::string> requests_;
};

}  // namespace Kelvo::EngagementTests
