// One request of the HTTP client: its libcurl easy handle, the answer as it arrives, and for a
// download the temporary file beside the target. Internal to engine/net; games use HttpClient.
//
// Destroying a transfer undoes everything it set up: it leaves the multi handle, frees the easy
// handle and removes a temporary file that was not moved into place.
#pragma once

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/net/http.h"
#include "engine/net/http_share.h"

typedef void CURL;
struct curl_slist;

namespace engine::net {

class HttpTransfer {
 public:
  // Prepares the easy handle, joined to `share`; when that fails the transfer is finished at once
  // (see finished()).
  HttpTransfer(uint64_t id, HttpRequest request, HttpCallback done,
               std::shared_ptr<HttpShare> share);
  ~HttpTransfer();
  HttpTransfer(const HttpTransfer&) = delete;
  HttpTransfer& operator=(const HttpTransfer&) = delete;

  // Sends the answer body to a temporary file beside `target` instead of memory.
  void WriteTo(std::filesystem::path target);
  // Finishes the transfer before it is sent, with this error (a failed lookup kept for its host).
  void FailUnsent(HttpError error, std::string message);
  // Joins the multi handle; a transfer that cannot join is finished with an error.
  void Attach(CURLM* multi);
  // Records libcurl's verdict, leaves the multi handle and, for a download, moves the file into
  // place or removes it.
  void Complete(int curl_result);

  uint64_t id() const { return id_; }
  const HttpRequest& request() const { return request_; }
  CURL* easy() const { return easy_; }
  bool finished() const { return finished_; }
  const HttpResponse& response() const { return response_; }
  const HttpCallback& callback() const { return done_; }

 private:
  static size_t OnBody(char* data, size_t size, size_t count, void* self);
  static size_t OnHeader(char* data, size_t size, size_t count, void* self);
  bool Accept(const char* data, size_t bytes);
  void Fail(HttpError error, std::string message);
  void Detach();
  void FinishDownload();

  uint64_t id_;
  HttpRequest request_;
  HttpCallback done_;
  HttpResponse response_;
  // Declared before the easy handle, which must be cleaned up first.
  std::shared_ptr<HttpShare> share_;
  CURL* easy_ = nullptr;
  curl_slist* headers_ = nullptr;
  CURLM* multi_ = nullptr;  // set while attached
  bool finished_ = false;
  size_t received_ = 0;
  bool over_cap_ = false;
  std::string file_error_;
  std::filesystem::path target_;
  std::filesystem::path temp_;
  std::FILE* file_ = nullptr;
  std::unique_ptr<char[]> error_buffer_;
};

}  // namespace engine::net
