// A localisation test whose texts are served over HTTPS from a loopback server with a run-time
// certificate that the engine's client trusts; the text path points at the server's "/texts/".
//
// The engine runs in virtual time, so each request is answered in the frame after it was sent;
// waiting for the texts ticks until they are there, against a budget of frames.
//
//   Serve("/texts/Textenglish.json", R"({"data":[...]})");
//   LeaveBootScene();  Start();  ASSERT_TRUE(TickUntil([] { return ...; }));
#pragma once

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <sstream>
#include <string>

#include "framework/localization/localization_manager.h"
#include "framework/localization/localization_resources.h"
#include "tests/framework/localization/localization_fixture.h"
#include "tests/support/files.h"
#include "tests/support/loopback_server.h"
#include "tests/support/test_certificate.h"

namespace Kelvo::LocalizationTests {

inline std::string JsonText(const std::string& play) {
  return R"({"data":[{"key":"play_btn","text":")" + play + R"("}]})";
}

class TextDownloadTest : public LocalizationTest {
 protected:
  TextDownloadTest() {
    std::filesystem::create_directories(options.cache_folder);
    certificate_ = engine::net::testing::TestCertificate::Write(options.cache_folder, "server");
    server_ = std::make_unique<engine::net::testing::LoopbackServer>(certificate_);
    server_->routes().Get(R"(/texts/(.*))",
                          [this](const httplib::Request& request, httplib::Response& response) {
                            std::lock_guard lock(mutex_);
                            ++hits_[request.path];
                            const auto found = answers_.find(request.path);
                            if (found == answers_.end()) {
                              response.status = 404;
                              return;
                            }
                            response.status = found->second.first;
                            response.set_content(found->second.second, "application/octet-stream");
                          });
  }

  void SetUp() override {
    LocalizationTest::SetUp();
    ASSERT_TRUE(server_->Start());
    engine().http().TrustCertificateFile(certificate_.cert);
    engine().device().system_language = "English";
    settings().locale_text_format = TextFormat::JsonSingleRoot;
    settings().localized_text_path = PathInfo(server_->Url("/texts/Text"), "");
  }
  void TearDown() override {
    LocalizationTest::TearDown();  // the client closes its connections before the server stops
    server_.reset();
  }

  void Serve(const std::string& path, std::string body, int status = 200) {
    std::lock_guard lock(mutex_);
    answers_[path] = {status, std::move(body)};
  }
  int Hits(const std::string& path) {
    std::lock_guard lock(mutex_);
    return hits_[path];
  }
  void Start() {
    LocalizationManager::Initialize(std::make_unique<Localization::LocalizationResources>());
  }
  // Ticks until `done` holds or the budget of 300 frames runs out.
  bool TickUntil(const std::function<bool()>& done) {
    for (int i = 0; i < 300 && !done(); ++i)
      Tick(1, 0.016);
    return done();
  }
  // Ticks until every text job has ended.
  bool TickUntilLoaded() {
    return TickUntil([] { return LoadableObject::async_load_objects.empty(); });
  }
  std::string Text() { return LocalizationManager::GetString("play_btn", "none"); }

  std::filesystem::path CacheFile(const std::string& name) {
    return options.cache_folder / "CachedText" / name;
  }

 private:
  engine::net::testing::TestCertificate certificate_;
  std::unique_ptr<engine::net::testing::LoopbackServer> server_;
  std::mutex mutex_;
  std::map<std::string, std::pair<int, std::string>> answers_;
  std::map<std::string, int> hits_;
};

}  // namespace Kelvo::LocalizationTests
