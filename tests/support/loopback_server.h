// An HTTPS (or plain HTTP) server on 127.0.0.1 for the client tests, serving on its own thread.
// The game's client speaks https only, so the plain form stands only for where a hostile answer
// would lead it (clear_text_server.h).
//
// The port is whatever the system hands out, so tests never collide. Routes are added before
// Start; the destructor stops the server and joins its thread. Each connection carries one
// request, so stopping never waits for an idle kept-alive connection to time out, unless
// KeepConnectionsOpen lets a connection carry more, as a real server does (its clients then go
// before it, or its stop waits for their idle connections to time out).
//
//   LoopbackServer server(certificate);
//   server.routes().Get("/story", [](auto&, auto& res) { res.set_content("once", "text/plain"); });
//   server.Start();
//   request.url = server.Url("/story");
#pragma once

#include <httplib.h>

#include <atomic>
#include <memory>
#include <string>
#include <thread>

#include "tests/support/test_certificate.h"

namespace engine::net::testing {

class LoopbackServer {
 public:
  // Plain HTTP, which the game's client refuses.
  LoopbackServer() : LoopbackServer(std::make_unique<httplib::Server>(), "http") {}
  explicit LoopbackServer(const TestCertificate& certificate)
      : LoopbackServer(
            std::make_unique<httplib::SSLServer>(certificate.cert.c_str(), certificate.key.c_str()),
            "https") {}
  ~LoopbackServer() { Stop(); }
  LoopbackServer(const LoopbackServer&) = delete;
  LoopbackServer& operator=(const LoopbackServer&) = delete;

  httplib::Server& routes() { return *server_; }

  // Lets each connection carry up to `requests` requests, idle for five seconds at most between
  // two.
  void KeepConnectionsOpen(size_t requests) {
    server_->set_keep_alive_max_count(requests);
    server_->set_keep_alive_timeout(5);
  }

  // Binds a free port and serves; false when the server cannot start.
  bool Start() {
    if (!server_->is_valid())
      return false;
    port_ = server_->bind_to_any_port("127.0.0.1");
    if (port_ <= 0)
      return false;
    // Connections made before the thread runs wait in the listen queue.
    thread_ = std::thread([this] {
      server_->listen_after_bind();
      served_ = true;
    });
    return true;
  }

  void Stop() {
    if (!thread_.joinable())
      return;
    // stop() is a no-op until the loop runs, and the loop would then run for ever.
    while (!server_->is_running() && !served_)
      std::this_thread::yield();
    server_->stop();
    thread_.join();
  }

  int port() const { return port_; }
  std::string Url(const std::string& path, const std::string& host = "127.0.0.1") const {
    return scheme_ + "://" + host + ":" + std::to_string(port_) + path;
  }

 private:
  LoopbackServer(std::unique_ptr<httplib::Server> server, std::string scheme)
      : server_(std::move(server)), scheme_(std::move(scheme)) {
    server_->set_keep_alive_max_count(1);
    // An answer written in pieces goes out at once, not after the client's delayed
    // acknowledgement of the piece before (40 ms a request on a kept connection).
    server_->set_tcp_nodelay(true);
  }

  std::unique_ptr<httplib::Server> server_;
  std::string scheme_;
  int port_ = 0;
  std::atomic<bool> served_ = false;
  std::thread thread_;
};

}  // namespace engine::net::testing
