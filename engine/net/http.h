// HTTP requests, answered inside the frame loop.
//
// The engine owns one HttpClient and polls it once per frame, right after input; a finished
// request's callback then runs on the main thread inside Engine::Tick. Transfers run in libcurl's
// multi interface. How a poll treats requests in flight depends on the run's timing:
//   - NetworkTiming::AsTheyArrive (a run in real time or in a window): a poll only moves bytes
//     that are already there, it never waits; a request is answered in whichever frame its
//     answer has arrived by.
//   - NetworkTiming::AtNextFrame (a run in virtual time): a poll first waits, in real time,
//     until every request sent before it has its answer or its own timeout has run, so a request
//     sent in one frame is answered in the next, as if the network answered at once. Virtual
//     time, which runs far ahead of a real answer, never passes a request in flight, and a run
//     against a loopback server repeats exactly.
// Only https is spoken: a request to any other scheme, and a redirect that leaves https (to plain
// http above all), fail as Network errors, so no query goes out in the clear. A process may confine
// every client to loopback hosts (engine/net/loopback_only.h), as tests do. HTTPS always checks the
// server's certificate and host name; an extra CA certificate file can be trusted on top of the
// system ones, there is no way to switch the checks off. Redirects are followed at most 5 times. An
// answer larger than its cap is cut off and reported as TooLarge. The requests of one client share
// their connections, TLS sessions, looked-up names and trusted certificates
// (engine/net/http_share.h), and a host whose name lookup failed lately fails the requests to it at
// once, with the same error, for as long as each request's `failed_lookup_kept` says
// (engine/net/failed_lookups.h): a caller that retries never pays a lookup per attempt. Cancelled
// requests, and requests still running when the client is destroyed, never call back; neither does
// a callback whose engine object is gone. The client logs nothing of a request: the answer
// (HttpResponse::ErrorText) says what went wrong, and each caller logs what its own failure calls
// for, any address through AddressForLog (engine/net/address_for_log.h).
//
//   net::HttpRequest request;
//   request.url = "https://example.org/story.json";
//   net::HttpClient::Current().Send(std::move(request),
//                                   net::HttpCallback::Bind(this, [this](auto& answer) {
//                                     if (answer.ok()) Parse(answer.body);
//                                   }));
#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/callback.h"
#include "engine/current.h"
#include "engine/net/failed_lookups.h"

typedef void CURLM;

namespace engine::net {

enum class HttpMethod { Get, Post };

// Whether a poll waits for the requests in flight (see the top of this file).
enum class NetworkTiming { AtNextFrame, AsTheyArrive };

enum class HttpError {
  None,        // an answer arrived (whatever its status code)
  Timeout,     // the connection or the whole request took longer than allowed
  TooLarge,    // the answer was bigger than the request's cap
  Network,     // no answer: name lookup, connection, protocol or local file failure, an address
               // or a redirect that is not https
  TlsFailure,  // the secure connection failed, typically an untrusted certificate
  Cancelled,   // libcurl stopped the transfer on the client's behalf
};

std::string_view ToString(HttpError error);

using HttpHeaders = std::vector<std::pair<std::string, std::string>>;

struct HttpRequest {
  HttpMethod method = HttpMethod::Get;
  std::string url;
  HttpHeaders headers;
  std::string body;  // sent with POST
  // For the whole request, and for setting up the connection; libcurl measures both in wall
  // time, not in engine time.
  std::chrono::milliseconds timeout{30'000};
  std::chrono::milliseconds connect_timeout{10'000};
  // The largest answer body accepted, in bytes, downloads included.
  size_t max_response_bytes = size_t{8} << 20;
  // How long, in real time, a failed name lookup of this request's host answers for it: a
  // request sent sooner fails at once with the lookup's error, without asking again. A caller
  // that retries sets its retry period; 0 always asks.
  std::chrono::milliseconds failed_lookup_kept{10'000};
};

struct HttpResponse {
  HttpError error = HttpError::None;
  std::string error_message;
  int status = 0;       // 0 when no answer arrived
  std::string body;     // empty for downloads: the bytes went to the file
  HttpHeaders headers;  // of the final answer, after redirects

  // An answer arrived with a 2xx status.
  bool ok() const { return error == HttpError::None && status >= 200 && status < 300; }
  // The value of the first header with this name (compared without case), empty when absent.
  std::string_view Header(std::string_view name) const;
  // What went wrong, for the caller's log line: the error's name and the client's message when
  // no answer arrived ("Timeout: ..."), "HTTP <status>" for an answer that is not 2xx, empty for
  // a good answer.
  std::string ErrorText() const;
};

using HttpCallback = Callback<void(const HttpResponse&)>;

// Names a request for Cancel; the default value names none.
struct HttpHandle {
  uint64_t id = 0;
  explicit operator bool() const { return id != 0; }
  friend bool operator==(HttpHandle, HttpHandle) = default;
};

class HttpShare;
class HttpTransfer;

class HttpClient {
 public:
  // The running engine's HttpClient.
  static HttpClient& Current() { return engine::Current<HttpClient>::Get(); }
  HttpClient();
  ~HttpClient();
  HttpClient(const HttpClient&) = delete;
  HttpClient& operator=(const HttpClient&) = delete;

  // Starts a request; `done` hears the answer during a later Poll (an empty callback is allowed).
  HttpHandle Send(HttpRequest request, HttpCallback done);
  // Starts a request whose answer body goes to `target`. The bytes land in a temporary file
  // beside it, renamed to `target` only when a 2xx answer arrived whole; otherwise no file is
  // left behind and `target` is untouched.
  HttpHandle Download(HttpRequest request, std::filesystem::path target, HttpCallback done);
  // Stops a request; its callback is never called. False when it had already finished.
  bool Cancel(HttpHandle handle);
  // Moves the bytes that are ready and calls back for each finished request. With
  // NetworkTiming::AtNextFrame it first waits for every request sent before it (each at most
  // for its own timeout); otherwise it never waits. Requests sent by the callbacks are answered
  // in a later poll. Callbacks may send and cancel requests, but must not destroy the client.
  void Poll();
  // Requests not yet called back.
  size_t pending() const { return transfers_.size(); }

  // A new client answers as the bytes arrive; the engine sets the run's timing.
  void set_timing(NetworkTiming timing) { timing_ = timing; }
  NetworkTiming timing() const { return timing_; }

  // Trusts the CA certificates (PEM) in this file as well as the system ones, for requests sent
  // from now on; an empty path trusts the system ones only. Connections made before are not
  // used again.
  void TrustCertificateFile(std::filesystem::path pem_file);

 private:
  HttpHandle Start(std::unique_ptr<HttpTransfer> transfer);
  // Moves the bytes that are ready and notes the transfers libcurl has finished.
  void Collect();
  // Collects until every transfer in flight has finished.
  void WaitForAnswers();
  // Keeps or clears the failed lookup of the host a finished transfer reached for.
  void NoteLookup(const HttpTransfer& transfer, int curl_result);

  CURLM* multi_ = nullptr;
  NetworkTiming timing_ = NetworkTiming::AsTheyArrive;
  // Connections, sessions and trust of the requests sent from now on; each transfer holds the
  // one it was sent with.
  std::shared_ptr<HttpShare> share_;
  FailedLookups failed_lookups_;
  uint64_t last_id_ = 0;
  std::unordered_map<uint64_t, std::unique_ptr<HttpTransfer>> transfers_;
  std::vector<uint64_t> finished_;  // in the order they finished, not yet called back
};

}  // namespace engine::net
