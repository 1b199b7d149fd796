#include "engine/net/http.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <chrono>

#include "engine/exception.h"
#include "engine/log.h"
#include "engine/net/curl_library.h"
#include "engine/net/http_share.h"
#include "engine/net/http_transfer.h"

namespace engine::net {
namespace {

bool SameName(std::string_view a, std::string_view b) {
  return std::ranges::equal(
      a, b, [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}

}  // namespace

std::string_view ToString(HttpError error) {
  switch (error) {
    case HttpError::None:
      return "None";
    case HttpError::Timeout:
      return "Timeout";
    case HttpError::TooLarge:
      return "TooLarge";
    case HttpError::Network:
      return "Network";
    case HttpError::TlsFailure:
      return "TlsFailure";
    case HttpError::Cancelled:
      return "Cancelled";
  }
  return "?";
}

std::string_view HttpResponse::Header(std::string_view name) const {
  for (const auto& [key, value] : headers) {
    if (SameName(key, name))
      return value;
  }
  return {};
}

std::string HttpResponse::ErrorText() const {
  if (error != HttpError::None) {
    std::string text(ToString(error));
    if (!error_message.empty())
      text += ": " + error_message;
    return text;
  }
  if (!ok())
    return "HTTP " + std::to_string(status);
  return {};
}

// libcurl is loaded, and the multi handle and the share's handle made, with the first request:
// most runs send none.
HttpClient::HttpClient() : share_(std::make_shared<HttpShare>(std::filesystem::path())) {}

HttpClient::~HttpClient() {
  // Each transfer leaves the multi handle as it goes; none calls back.
  transfers_.clear();
  if (multi_)
    Curl().multi_cleanup(multi_);
}

void HttpClient::TrustCertificateFile(std::filesystem::path pem_file) {
  share_ = std::make_shared<HttpShare>(std::move(pem_file));
}

HttpHandle HttpClient::Send(HttpRequest request, HttpCallback done) {
  return Start(
      std::make_unique<HttpTransfer>(++last_id_, std::move(request), std::move(done), share_));
}

HttpHandle HttpClient::Download(HttpRequest request, std::filesystem::path target,
                                HttpCallback done) {
  auto transfer =
      std::make_unique<HttpTransfer>(++last_id_, std::move(request), std::move(done), share_);
  transfer->WriteTo(std::move(target));
  return Start(std::move(transfer));
}

HttpHandle HttpClient::Start(std::unique_ptr<HttpTransfer> transfer) {
  if (!failed_lookups_.empty()) {
    const HttpRequest& request = transfer->request();
    if (const std::string* error =
            failed_lookups_.Recent(HostOf(request.url), request.failed_lookup_kept)) {
      transfer->FailUnsent(HttpError::Network, *error);
    }
  }
  // A transfer that has not failed already has its handle, so libcurl is loaded.
  if (!multi_ && !transfer->finished())
    multi_ = Curl().multi_init();
  transfer->Attach(multi_);
  const uint64_t id = transfer->id();
  // A request that could not start still answers in a later Poll, never inside Send.
  if (transfer->finished())
    finished_.push_back(id);
  transfers_.emplace(id, std::move(transfer));
  return HttpHandle{id};
}

bool HttpClient::Cancel(HttpHandle handle) {
  return transfers_.erase(handle.id) > 0;
}

void HttpClient::Collect() {
  if (!multi_)
    return;  // every transfer failed before it started
  const CurlLibrary& curl = Curl();
  int running = 0;
  curl.multi_perform(multi_, &running);
  int queued = 0;
  while (CURLMsg* message = curl.multi_info_read(multi_, &queued)) {
    if (message->msg != CURLMSG_DONE)
      continue;
    char* owner = nullptr;
    curl.easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &owner);
    auto* transfer = reinterpret_cast<HttpTransfer*>(owner);
    // The message is gone once its handle leaves the multi handle, so read it first.
    const CURLcode result = message->data.result;
    transfer->Complete(result);
    NoteLookup(*transfer, result);
    finished_.push_back(transfer->id());
  }
}

void HttpClient::NoteLookup(const HttpTransfer& transfer, int curl_result) {
  const bool failed = curl_result == CURLE_COULDNT_RESOLVE_HOST;
  if (!failed && failed_lookups_.empty())
    return;
  // After redirects the host that did not resolve is the last one asked for.
  char* address = nullptr;
  Curl().easy_getinfo(transfer.easy(), CURLINFO_EFFECTIVE_URL, &address);
  const std::string host = HostOf(address ? address : transfer.request().url);
  if (failed)
    failed_lookups_.Note(host, transfer.response().error_message);
  else
    failed_lookups_.Forget(host);
}

void HttpClient::WaitForAnswers() {
  using Clock = std::chrono::steady_clock;
  const auto in_flight = [this] {
    return std::ranges::any_of(transfers_,
                               [](const auto& entry) { return !entry.second->finished(); });
  };
  if (!in_flight())
    return;
  // libcurl ends each transfer at its own timeout; the longest one, with a second to spare,
  // bounds the wait should a transfer never report its end.
  std::chrono::milliseconds longest{0};
  for (const auto& [id, transfer] : transfers_)
    longest = std::max(longest, transfer->request().timeout);
  const auto give_up = Clock::now() + longest + std::chrono::seconds(1);
  while (in_flight() && Clock::now() < give_up) {
    // Sleeps until a socket has something or libcurl's next timer is due, 100 ms at most.
    Curl().multi_poll(multi_, nullptr, 0, 100, nullptr);
    Collect();
  }
}

void HttpClient::Poll() {
  if (transfers_.empty())
    return;
  Collect();
  if (timing_ == NetworkTiming::AtNextFrame)
    WaitForAnswers();

  // Callbacks may send or cancel requests; each finished one is looked up again, so one that a
  // callback cancelled is not called back.
  for (uint64_t id : std::exchange(finished_, {})) {
    auto it = transfers_.find(id);
    if (it == transfers_.end())
      continue;
    std::unique_ptr<HttpTransfer> transfer = std::move(it->second);
    transfers_.erase(it);
    const HttpResponse& response = transfer->response();
    if (!transfer->callback().IsAlive())
      continue;
    try {
      transfer->callback()(response);
    } catch (const std::exception& e) {
      Log::Exception(ShortTypeName(e), e.what(), StackTraceOf(e));
    }
  }
}

}  // namespace engine::net
