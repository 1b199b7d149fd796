/*
 * Carries one request from its options to its final answer. The constructor configures the easy
 * handle, WriteTo may send the body to a file, Attach starts the transfer on the multi handle, and
 * Complete turns libcurl's result into the response. In between, libcurl calls OnHeader and OnBody
 * with this object's address, so the object must not go away while attached. Errors end in Fail,
 * which sets finished_; WriteTo, FailUnsent and Attach then leave the transfer as it is.
 */
#include "engine/net/http_transfer.h"

#include <algorithm>
#include <limits>
#include <system_error>

#include "engine/net/curl_library.h"
#include "engine/net/loopback_only.h"

namespace engine::net {
namespace {

// CURLE_SSL_CACERT_BADFILE is also what the share's TLS callback returns when its trust store is
// unusable, so that case counts as a TLS failure. Codes not listed, such as a refused connection,
// become Network.
HttpError ErrorOf(CURLcode code) {
  switch (code) {
    case CURLE_OK:
      return HttpError::None;
    case CURLE_OPERATION_TIMEDOUT:
      return HttpError::Timeout;
    case CURLE_FILESIZE_EXCEEDED:
      return HttpError::TooLarge;
    case CURLE_ABORTED_BY_CALLBACK:
      return HttpError::Cancelled;
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_SSL_ENGINE_NOTFOUND:
    case CURLE_SSL_ENGINE_SETFAILED:
    case CURLE_SSL_CERTPROBLEM:
    case CURLE_SSL_CIPHER:
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_USE_SSL_FAILED:
    case CURLE_SSL_ENGINE_INITFAILED:
    case CURLE_SSL_CACERT_BADFILE:
    case CURLE_SSL_SHUTDOWN_FAILED:
    case CURLE_SSL_CRL_BADFILE:
    case CURLE_SSL_ISSUER_ERROR:
    case CURLE_SSL_PINNEDPUBKEYNOTMATCH:
    case CURLE_SSL_INVALIDCERTSTATUS:
    case CURLE_SSL_CLIENTCERT:
      return HttpError::TlsFailure;
    default:
      return HttpError::Network;
  }
}

// Header lines arrive with their line ending: " text/html\r\n" has its first kept character at 1
// and its last at 9, which gives the 9 characters "text/html". Text of blanks alone gives an empty
// string.
std::string Trim(std::string_view text) {
  const auto first = text.find_first_not_of(" \t\r\n");
  if (first == std::string_view::npos)
    return {};
  const auto last = text.find_last_not_of(" \t\r\n");
  return std::string(text.substr(first, last - first + 1));
}

}  // namespace

HttpTransfer::HttpTransfer(uint64_t id, HttpRequest request, HttpCallback done,
                           std::shared_ptr<HttpShare> share)
    : id_(id),
      request_(std::move(request)),
      done_(std::move(done)),
      share_(std::move(share)),
      error_buffer_(std::make_unique<char[]>(CURL_ERROR_SIZE)) {
  error_buffer_[0] = '\0';
  if (OnlyLoopbackReached() && !IsLoopbackAddress(request_.url)) {
    Fail(HttpError::Network, "not a loopback address: this run reaches nothing past the machine");
    return;
  }
  const Result<CurlLibrary>& curl = LoadCurl();
  if (!curl) {
    Fail(HttpError::Network, curl.error().message);
    return;
  }
  easy_ = curl->easy_init();
  if (!easy_) {
    Fail(HttpError::Network, "cannot create a transfer");
    return;
  }

  CURLcode status = CURLE_OK;
  // The first failure sticks and the options after it are skipped, so the message at the end
  // describes the option that failed first.
  auto set = [&](CURLoption option, auto value) {
    if (status == CURLE_OK)
      status = curl->easy_setopt(easy_, option, value);
  };
  // libcurl treats a zero time-out as none at all.
  const long timeout_ms = std::max<long>(1, request_.timeout.count());
  const long connect_timeout_ms = std::max<long>(1, request_.connect_timeout.count());

  set(CURLOPT_ERRORBUFFER, error_buffer_.get());
  set(CURLOPT_PRIVATE, static_cast<void*>(this));
  set(CURLOPT_URL, request_.url.c_str());
  set(CURLOPT_NOSIGNAL, 1L);
  // Only https goes out, and a redirect is followed only to https: an answer that leads anywhere
  // else (plain http above all, which would carry the query in the clear) is a failed request.
  set(CURLOPT_PROTOCOLS_STR, "https");
  set(CURLOPT_REDIR_PROTOCOLS_STR, "https");
  set(CURLOPT_FOLLOWLOCATION, 1L);
  set(CURLOPT_MAXREDIRS, 5L);
  set(CURLOPT_SSL_VERIFYPEER, 1L);
  set(CURLOPT_SSL_VERIFYHOST, 2L);
  set(CURLOPT_TIMEOUT_MS, timeout_ms);
  set(CURLOPT_CONNECTTIMEOUT_MS, connect_timeout_ms);
  // Refuses at once an answer that announces its excess; the body callback catches the rest.
  set(CURLOPT_MAXFILESIZE_LARGE,
      static_cast<curl_off_t>(
          std::min<uint64_t>(request_.max_response_bytes, std::numeric_limits<curl_off_t>::max())));
  set(CURLOPT_WRITEFUNCTION, &HttpTransfer::OnBody);
  set(CURLOPT_WRITEDATA, static_cast<void*>(this));
  set(CURLOPT_HEADERFUNCTION, &HttpTransfer::OnHeader);
  set(CURLOPT_HEADERDATA, static_cast<void*>(this));
  // Connections, TLS sessions, looked-up names and the trusted certificates.
  if (status == CURLE_OK)
    status = static_cast<CURLcode>(share_->Join(easy_));
  // libcurl does not copy the body: it reads from request_, which must stay unchanged during the
  // transfer. The explicit size lets a body contain zero bytes.
  if (request_.method == HttpMethod::Post) {
    set(CURLOPT_POST, 1L);
    set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request_.body.size()));
    set(CURLOPT_POSTFIELDS, request_.body.data());
    // Waiting for "100 Continue" would cost a round trip, or a second with servers that never
    // send it.
    headers_ = curl->slist_append(headers_, "Expect:");
  } else {
    set(CURLOPT_HTTPGET, 1L);
  }
  for (const auto& [name, value] : request_.headers) {
    // "Name;" is libcurl's way to send a header with an empty value.
    const std::string line = value.empty() ? name + ";" : name + ": " + value;
    // A null result leaves the old list intact, so headers_ must keep pointing to it for the
    // destructor to free.
    if (curl_slist* grown = curl->slist_append(headers_, line.c_str()))
      headers_ = grown;
  }
  if (headers_)
    set(CURLOPT_HTTPHEADER, headers_);

  if (status != CURLE_OK)
    Fail(HttpError::Network, curl->easy_strerror(status));
}

// The easy handle has to leave the multi handle before it is cleaned up. Cleaning it up here, in
// the body, also puts that before the release of share_, whose handle it uses.
HttpTransfer::~HttpTransfer() {
  Detach();
  if (file_)
    std::fclose(file_);
  if (!temp_.empty()) {
    std::error_code ignored;
    std::filesystem::remove(temp_, ignored);
  }
  if (headers_)
    Curl().slist_free_all(headers_);
  if (easy_)
    Curl().easy_cleanup(easy_);
}

// For id 7 and target "a/map.bin" the body goes to "a/map.bin.7.part". Staying in the same folder
// lets the final rename work within one file system, and the id keeps transfers with the same
// target apart.
void HttpTransfer::WriteTo(std::filesystem::path target) {
  if (finished_)
    return;
  target_ = std::move(target);
  temp_ = target_;
  temp_ += std::string(".").append(std::to_string(id_)).append(".part");
  file_ = std::fopen(temp_.c_str(), "wb");
  if (!file_) {
    // errno is read first, before later calls can change it. Clearing temp_ then keeps the
    // destructor from removing a file this transfer never opened.
    const std::string reason = std::generic_category().message(errno);
    temp_.clear();
    Fail(HttpError::Network, "cannot write " + target_.string() + ": " + reason);
  }
}

void HttpTransfer::FailUnsent(HttpError error, std::string message) {
  if (!finished_)
    Fail(error, std::move(message));
}

void HttpTransfer::Attach(CURLM* multi) {
  if (finished_)
    return;
  if (!multi || Curl().multi_add_handle(multi, easy_) != CURLM_OK) {
    Fail(HttpError::Network, "cannot start the transfer");
    return;
  }
  // Set only after a successful add, so Detach never removes a handle that was not added.
  multi_ = multi;
}

// Clearing multi_ makes a second call harmless: Complete detaches, and the destructor calls this
// again.
void HttpTransfer::Detach() {
  if (!multi_)
    return;
  Curl().multi_remove_handle(multi_, easy_);
  multi_ = nullptr;
}

void HttpTransfer::Complete(int curl_result) {
  const auto code = static_cast<CURLcode>(curl_result);
  Detach();
  long status = 0;
  Curl().easy_getinfo(easy_, CURLINFO_RESPONSE_CODE, &status);
  response_.status = static_cast<int>(status);
  // The transfer's own reasons come before libcurl's code: when Accept refuses data, libcurl
  // reports only a write error, which ErrorOf would turn into a plain Network error without the
  // cause.
  if (over_cap_ || code == CURLE_FILESIZE_EXCEEDED) {
    Fail(HttpError::TooLarge,
         "answer larger than " + std::to_string(request_.max_response_bytes) + " bytes");
  } else if (!file_error_.empty()) {
    Fail(HttpError::Network, file_error_);
  } else if (code == CURLE_UNSUPPORTED_PROTOCOL) {
    // The protocols allowed are https alone: either the address itself or a redirect named
    // another scheme.
    const bool redirected = response_.status >= 300 && response_.status < 400;
    Fail(HttpError::Network, redirected ? "a redirect left https; it is not followed"
                                        : "not an https address; only https requests are sent");
  } else if (code != CURLE_OK) {
    Fail(ErrorOf(code), error_buffer_[0] ? error_buffer_.get() : Curl().easy_strerror(code));
  }
  finished_ = true;
  if (!target_.empty())
    FinishDownload();
}

// fclose writes out what is still buffered, so a full disk may show only here; its result counts
// as part of the download. An earlier error is kept. The rename comes after the close, so the
// target is replaced only by a complete file.
void HttpTransfer::FinishDownload() {
  const bool closed = file_ && std::fclose(file_) == 0;
  file_ = nullptr;
  if (!closed && response_.error == HttpError::None) {
    Fail(HttpError::Network, "cannot write " + target_.string());
  }
  if (!response_.ok())
    return;  // the destructor removes the temporary file
  std::error_code ec;
  std::filesystem::rename(temp_, target_, ec);
  if (ec) {
    Fail(HttpError::Network,
         "cannot move the download into " + target_.string() + ": " + ec.message());
    return;
  }
  // The temporary name no longer exists, and an empty temp_ tells the destructor that nothing is
  // left to remove.
  temp_.clear();
}

// Drops a partial body but keeps the status and headers already received.
void HttpTransfer::Fail(HttpError error, std::string message) {
  response_.error = error;
  response_.error_message = std::move(message);
  response_.body.clear();
  finished_ = true;
}

bool HttpTransfer::Accept(const char* data, size_t bytes) {
  // received_ never passes the limit, so the subtraction cannot wrap, whereas adding `bytes` to
  // received_ could. With a limit of 100 and 90 received, 10 more bytes fit and 11 are refused
  // whole.
  if (bytes > request_.max_response_bytes - received_) {
    over_cap_ = true;
    return false;
  }
  received_ += bytes;
  if (!file_) {
    response_.body.append(data, bytes);
    return true;
  }
  if (std::fwrite(data, 1, bytes, file_) != bytes) {
    file_error_ = "cannot write " + temp_.string() + ": " + std::generic_category().message(errno);
    return false;
  }
  return true;
}

size_t HttpTransfer::OnBody(char* data, size_t size, size_t count, void* self) {
  const size_t bytes = size * count;
  // Any count other than `bytes` makes libcurl abort the transfer.
  return static_cast<HttpTransfer*>(self)->Accept(data, bytes) ? bytes : 0;
}

size_t HttpTransfer::OnHeader(char* data, size_t size, size_t count, void* self) {
  const size_t bytes = size * count;
  auto& headers = static_cast<HttpTransfer*>(self)->response_.headers;
  const std::string_view line(data, bytes);
  // Each answer on the way (redirects, "100 Continue") starts with its status line; only the
  // last answer's headers are kept.
  if (line.starts_with("HTTP/")) {
    headers.clear();
  } else if (const auto colon = line.find(':'); colon != std::string_view::npos) {
    headers.emplace_back(Trim(line.substr(0, colon)), Trim(line.substr(colon + 1)));
  }
  return bytes;
}

}  // namespace engine::net
