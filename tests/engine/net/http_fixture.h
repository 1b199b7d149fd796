// A booted engine, a loopback HTTPS server whose run-time certificate the engine's client
// trusts, and a scratch folder for the HTTP client tests.
//
// The client is driven the way the game drives it: by engine ticks. The engine runs in virtual
// time, so each request is answered in the tick after it was sent, whenever the server's thread
// gets to it; the server's gate holds an answer back until the test lets it go. Tests of
// requests in flight across frames switch the client to the network's own timing and tick
// until the answer is there, bounded by a generous real-time limit rather than a frame count.
//
//   server_.routes().Get("/a", ...);
//   ASSERT_TRUE(server_.Start());
//   std::optional<HttpResponse> answer = Fetch(server_.Url("/a"));  // after one tick
#pragma once

#include <curl/curl.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/net/http.h"
#include "tests/support/gate.h"
#include "tests/support/loopback_server.h"
#include "tests/support/temporary_folder.h"
#include "tests/support/test_certificate.h"

namespace engine::net::testing {

class HttpTest : public ::testing::Test {
 protected:
  HttpTest() {
    engine_.scenes().Register("T", 0, nullptr);
    engine_.Boot("T");
    engine_.http().TrustCertificateFile(certificate_.cert);
    // A handler that answers only once the gate opens.
    server_.routes().Get("/slow", [this](const httplib::Request&, httplib::Response& res) {
      gate_.Wait();
      res.set_content("late", "text/plain");
    });
  }

  ~HttpTest() override {
    gate_.Open();
    curl_multi_cleanup(idle_);
  }

  // With the network's own timing: ticks until `done` holds; false when it still does not after
  // a minute of real time, far more than a loopback answer takes on a busy machine.
  bool TickUntil(const std::function<bool()>& done) {
    const auto give_up = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    while (!done() && std::chrono::steady_clock::now() < give_up) {
      engine_.Tick(0.016);
      // Nothing is added to this multi handle: the call only yields the CPU for a millisecond.
      curl_multi_poll(idle_, nullptr, 0, 1, nullptr);
    }
    return done();
  }

  // Sends `request` through the engine's client and runs one tick, which hears the answer.
  std::optional<HttpResponse> Fetch(HttpRequest request) {
    std::optional<HttpResponse> answer;
    engine_.http().Send(std::move(request),
                        HttpCallback::FromLambda([&](const HttpResponse& r) { answer = r; }));
    engine_.Tick(0.016);
    return answer;
  }
  std::optional<HttpResponse> Fetch(const std::string& url) {
    HttpRequest request;
    request.url = url;
    return Fetch(std::move(request));
  }

  // The names of the files in the scratch folder, sorted.
  std::vector<std::string> FilesInFolder() const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder_)) {
      names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
  }

  // Destroyed in reverse: the engine's client closes its connections before the server stops,
  // and the gate outlives the handlers waiting on it.
  engine::testing::TemporaryFolder folder_{"http"};
  // Apart from the scratch folder, whose files the tests count.
  engine::testing::TemporaryFolder certificate_folder_{"http-certificate"};
  TestCertificate certificate_ = TestCertificate::Write(certificate_folder_, "loopback");
  Gate gate_;
  LoopbackServer server_{certificate_};
  CURLM* idle_ = curl_multi_init();
  Engine engine_;
};

}  // namespace engine::net::testing
