#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <sstream>
#include <string>

#include "engine/net/http.h"
#include "tests/engine/net/http_fixture.h"
#include "tests/support/files.h"

namespace engine::net::testing {
namespace {

using engine::testing::ReadFile;
using engine::testing::WriteFile;
using ::testing::ElementsAre;

class DownloadTest : public HttpTest {
 protected:
  DownloadTest() {
    server_.routes().Get("/page", [](const httplib::Request&, httplib::Response& res) {
      res.set_content(std::string(3000, 'n') + "new page", "application/octet-stream");
    });
    server_.routes().Get("/missing", [](const httplib::Request&, httplib::Response& res) {
      res.status = 404;
      res.set_content("not found", "text/plain");
    });
    // No length up front and no end: part of it reaches the file before the cap stops it.
    server_.routes().Get("/endless", [](const httplib::Request&, httplib::Response& res) {
      res.set_chunked_content_provider("text/plain", [](size_t, httplib::DataSink& sink) {
        const std::string block(512, 'x');
        return sink.write(block.data(), block.size());
      });
    });
  }

  // Downloads through the engine's client and runs one tick, which hears the answer.
  std::optional<HttpResponse> Download(HttpRequest request, const std::filesystem::path& target) {
    std::optional<HttpResponse> answer;
    engine_.http().Download(std::move(request), target,
                            HttpCallback::FromLambda([&](const HttpResponse& r) { answer = r; }));
    engine_.Tick(0.016);
    return answer;
  }
  std::optional<HttpResponse> Download(
      const std::string& path, std::chrono::milliseconds timeout = std::chrono::seconds(30)) {
    HttpRequest request;
    request.url = server_.Url(path);
    request.max_response_bytes = 4096;
    request.timeout = timeout;
    return Download(std::move(request), folder_ / "page.bin");
  }
};

TEST_F(DownloadTest, WholeAnswerReplacesTheTarget) {
  ASSERT_TRUE(server_.Start());
  WriteFile(folder_ / "page.bin", "old page");

  std::optional<HttpResponse> answer = Download("/page");

  ASSERT_TRUE(answer);
  EXPECT_TRUE(answer->ok()) << answer->error_message;
  EXPECT_TRUE(answer->body.empty());
  EXPECT_EQ(answer->Header("Content-Length"), "3008");
  EXPECT_EQ(ReadFile(folder_ / "page.bin"), std::string(3000, 'n') + "new page");
  EXPECT_THAT(FilesInFolder(), ElementsAre("page.bin"));
}

TEST_F(DownloadTest, TemporaryFileSitsBesideTheTargetWhileLoading) {
  ASSERT_TRUE(server_.Start());
  HttpRequest request;
  request.url = server_.Url("/slow");
  bool done = false;
  engine_.http().Download(request, folder_ / "page.bin",
                          HttpCallback::FromLambda([&](const HttpResponse&) { done = true; }));

  const std::vector<std::string> while_loading = FilesInFolder();
  gate_.Open();
  engine_.Tick(0.016);
  ASSERT_TRUE(done);

  ASSERT_EQ(while_loading.size(), 1u);
  EXPECT_TRUE(while_loading[0].starts_with("page.bin.")) << while_loading[0];
  EXPECT_TRUE(while_loading[0].ends_with(".part")) << while_loading[0];
  EXPECT_EQ(ReadFile(folder_ / "page.bin"), "late");
  EXPECT_THAT(FilesInFolder(), ElementsAre("page.bin"));
}

struct FailedDownload {
  const char* name;
  const char* path;
  HttpError error;
  int status;
  std::chrono::milliseconds timeout = std::chrono::seconds(30);
  friend void PrintTo(const FailedDownload& c, std::ostream* out) { *out << c.name; }
};

class FailedDownloadTest : public DownloadTest,
                           public ::testing::WithParamInterface<FailedDownload> {};

TEST_P(FailedDownloadTest, LeavesTheTargetAsItWasAndNoPartialFile) {
  ASSERT_TRUE(server_.Start());
  WriteFile(folder_ / "page.bin", "old page");

  std::optional<HttpResponse> answer = Download(GetParam().path, GetParam().timeout);

  ASSERT_TRUE(answer);
  EXPECT_EQ(answer->error, GetParam().error) << answer->error_message;
  EXPECT_EQ(answer->status, GetParam().status);
  EXPECT_FALSE(answer->ok());
  EXPECT_EQ(ReadFile(folder_ / "page.bin"), "old page");
  EXPECT_THAT(FilesInFolder(), ElementsAre("page.bin"));
}

INSTANTIATE_TEST_SUITE_P(
    Failures, FailedDownloadTest,
    ::testing::Values(FailedDownload{"NotFound", "/missing", HttpError::None, 404},
                      FailedDownload{"TooLarge", "/endless", HttpError::TooLarge, 200},
                      FailedDownload{"Timeout", "/slow", HttpError::Timeout, 0,
                                     std::chrono::milliseconds(200)}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DownloadTest, UnwritableTargetFailsInALaterPoll) {
  ASSERT_TRUE(server_.Start());
  HttpRequest request;
  request.url = server_.Url("/page");
  std::optional<HttpResponse> answer;

  engine_.http().Download(request, folder_ / "no-such-folder" / "page.bin",
                          HttpCallback::FromLambda([&](const HttpResponse& r) { answer = r; }));
  EXPECT_FALSE(answer) << "never inside Download";
  engine_.Tick(0.016);

  ASSERT_TRUE(answer);
  EXPECT_EQ(answer->error, HttpError::Network);
  EXPECT_THAT(answer->error_message, ::testing::HasSubstr("no-such-folder"));
  EXPECT_TRUE(FilesInFolder().empty());
}

}  // namespace
}  // namespace engine::net::testing
