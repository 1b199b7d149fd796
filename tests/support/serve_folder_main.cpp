// serve_folder ROOT STATE: a loopback HTTPS server for the scripted runs, serving the files
// under ROOT by their path (the query is ignored) until it is told to stop (SIGTERM or SIGINT).
//
// It makes its certificate in STATE ("server.crt", which the runs trust with
// --trust-certificate), writes "{server}" in any file it serves as its own address
// ("https://127.0.0.1:PORT"), so a served list can name icons on the same server, and writes its
// port to STATE/port once it listens. Paths that climb out of ROOT and missing files are 404.
// Connections stay open between requests, as a real server keeps them.
//
//   serve_folder tests/scripts/served "$state" &    # then read "$state/port"
#include <algorithm>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>

#include <pthread.h>

#include "tests/support/loopback_server.h"
#include "tests/support/test_certificate.h"

namespace {

namespace fs = std::filesystem;

std::string ReadAll(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void ReplaceAll(std::string& text, const std::string& from, const std::string& to) {
  for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: serve_folder ROOT STATE\n";
    return 2;
  }
  // The stop signals wait for sigwait below; the server's threads inherit the mask.
  sigset_t stop;
  sigemptyset(&stop);
  sigaddset(&stop, SIGTERM);
  sigaddset(&stop, SIGINT);
  pthread_sigmask(SIG_BLOCK, &stop, nullptr);
  const fs::path root = fs::weakly_canonical(argv[1]);
  const fs::path state = argv[2];
  fs::create_directories(state);
  const auto certificate = engine::net::testing::TestCertificate::Write(state, "server");
  engine::net::testing::LoopbackServer server(certificate);
  // As a real server does: a run's requests share their connections.
  server.KeepConnectionsOpen(100);
  std::string address;
  server.routes().Get(".*", [&](const httplib::Request& request, httplib::Response& response) {
    const fs::path file = fs::weakly_canonical(root / request.path.substr(1));
    const auto [end, _] = std::mismatch(root.begin(), root.end(), file.begin(), file.end());
    if (end != root.end() || !fs::is_regular_file(file)) {
      response.status = 404;
      return;
    }
    std::string body = ReadAll(file);
    ReplaceAll(body, "{server}", address);
    response.set_content(body, file.extension() == ".png" ? "image/png" : "application/json");
  });
  if (!server.Start()) {
    std::cerr << "serve_folder: cannot listen\n";
    return 1;
  }
  address = "https://127.0.0.1:" + std::to_string(server.port());
  {
    std::ofstream(state / "port.tmp") << server.port() << '\n';
    fs::rename(state / "port.tmp", state / "port");
  }
  int received = 0;
  sigwait(&stop, &received);
  server.Stop();
  return 0;
}
