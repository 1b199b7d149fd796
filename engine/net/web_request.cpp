/*
 * The response callback fills a shared optional, and whether it is filled decides both done() and
 * whether destruction cancels.
 */
#include "engine/net/web_request.h"

#include "engine/current.h"

namespace engine::net {

WebRequest::WebRequest(HttpRequest request)
    : answer_(std::make_shared<std::optional<HttpResponse>>()) {
  // The lambda holds its own reference, so the optional outlives this object if need be.
  handle_ = HttpClient::Current().Send(
      std::move(request),
      HttpCallback::FromLambda(
          [answer = answer_](const HttpResponse& response) { *answer = response; }));
}

WebRequest::~WebRequest() {
  if (!done() && Current<HttpClient>::Exists())
    HttpClient::Current().Cancel(handle_);
}

std::string WebRequest::ErrorText() const {
  return done() ? response().ErrorText() : std::string();
}

}  // namespace engine::net
