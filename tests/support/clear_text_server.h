// A plain-HTTP server on 127.0.0.1: the place a hostile answer would lead the game out of https
// (a redirect to "http://", an icon address on "http://"). It answers every path with one body
// and writes down each request that reaches it, so a test shows that nothing did, and that the
// same test on a client that followed would have got a usable answer.
//
//   ClearTextServer clear(Png(128, 128), "image/png");
//   ASSERT_TRUE(clear.Start());
//   Serve("/icons/a.png", Answer{.status = 302, .location = clear.Url("/icons/a.png")});
//   ...  EXPECT_THAT(clear.Requests(), IsEmpty());
#pragma once

#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/loopback_server.h"

namespace engine::net::testing {

class ClearTextServer {
 public:
  explicit ClearTextServer(std::string body, std::string type = "application/json")
      : body_(std::move(body)), type_(std::move(type)) {
    server_.routes().Get(".*", [this](const httplib::Request& request, httplib::Response& res) {
      {
        std::lock_guard lock(mutex_);
        requests_.push_back(request.target);
      }
      res.set_content(body_, type_);
    });
  }

  bool Start() { return server_.Start(); }
  // "http://127.0.0.1:<port><path>".
  std::string Url(const std::string& path) const { return server_.Url(path); }
  // The targets (path and query) of the requests received so far.
  std::vector<std::string> Requests() {
    std::lock_guard lock(mutex_);
    return requests_;
  }

 private:
  const std::string body_;
  const std::string type_;
  std::mutex mutex_;
  std::vector<std::string> requests_;
  // Last: it stops (and its handlers end) before the members they use go.
  LoopbackServer server_;
};

}  // namespace engine::net::testing
