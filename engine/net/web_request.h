// One HTTP request that a step routine sends and waits for.
//
// The request goes out when the object is made, through the running engine's HttpClient; the
// answer is kept until the object goes. An object that goes before its answer came cancels the
// request, so a routine that ends (stopped, or its owner gone) leaves nothing to call back.
//
//   engine::net::WebRequest request(std::move(http_request));
//   while (!request.done()) co_yield nullptr;
//   if (!request.response().ok()) engine::Log::Error("Fetch failed: " + request.ErrorText());
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/net/http.h"

namespace engine::net {

class WebRequest {
 public:
  explicit WebRequest(HttpRequest request);
  ~WebRequest();
  WebRequest(const WebRequest&) = delete;
  WebRequest& operator=(const WebRequest&) = delete;

  bool done() const { return answer_->has_value(); }
  // The answer; only once done().
  const HttpResponse& response() const { return **answer_; }
  // What went wrong, for a log line (HttpResponse::ErrorText); empty until done.
  std::string ErrorText() const;

 private:
  std::shared_ptr<std::optional<HttpResponse>> answer_;
  HttpHandle handle_;
};

}  // namespace engine::net
