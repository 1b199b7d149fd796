// The remote rules as a phone fetches them: an Android engine in virtual time whose host
// "promotion" is a loopback HTTPS server with a certificate made for the test, which the
// engine's client trusts. The server answers the rules' page from a list of answers (the last
// one is given again), writes down each request's query, and can hold its answers back or
// answer with a redirect.
//
//   Answer(200, R"({"Banner": [{"net": "Vungle"}]})");
//   StartLoad();
//   ASSERT_TRUE(TickUntil([&] { return completions.size() == 1; }));
#pragma once

#include <chrono>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "ads/mediation/ads_settings.h"
#include "engine/io/preferences.h"
#include "framework/services/stored_time.h"
#include "framework/settings/server_hosts.h"
#include "tests/ads/ads_fixture.h"
#include "tests/ads/mediation/remote/rules_text.h"
#include "tests/support/files.h"
#include "tests/support/gate.h"
#include "tests/support/loopback_server.h"
#include "tests/support/temporary_folder.h"
#include "tests/support/test_certificate.h"

namespace Kelvo::ADS::Core::testing {

class RemoteRulesTest : public ADS::testing::AdsTest {
 protected:
  static constexpr const char* kPage = "/Scr/getmediationrules.php";

  RemoteRulesTest() {
    options.cache_folder = folder_ / "cache";
    certificate_ = engine::net::testing::TestCertificate::Write(folder_.path(), "rules");
    options.trusted_certificate_file = certificate_.cert;
    server_ = std::make_unique<engine::net::testing::LoopbackServer>(certificate_);
    server_->routes().Get(
        kPage, [this](const httplib::Request& request, httplib::Response& response) {
          std::pair<int, std::string> answer;
          bool hold;
          std::string redirect;
          {
            std::lock_guard lock(mutex_);
            queries_.push_back(request.target.substr(request.target.find('?') + 1));
            answer = answers_.size() > 1 ? answers_.front() : answers_.back();
            if (answers_.size() > 1)
              answers_.pop_front();
            hold = hold_;
            redirect = redirect_;
          }
          if (hold)
            gate_.Wait();
          if (!redirect.empty()) {
            response.set_redirect(redirect);
            return;
          }
          response.status = answer.first;
          response.set_content(answer.second, "application/json");
        });
  }

  void SetUp() override {
    AdsTest::SetUp();
    ASSERT_TRUE(server_->Start());
    ServerHosts::Override(AdsSettings::remote_host, server_->Url("/Scr/"));
  }
  void TearDown() override {
    gate_.Open();
    AdsTest::TearDown();  // the client closes its connections before the server stops
    server_.reset();
  }

  // The answers of the next requests, in order; the last one stays.
  void Answer(int status, std::string body) {
    std::lock_guard lock(mutex_);
    if (!asked_)
      answers_.clear();
    asked_ = true;
    answers_.emplace_back(status, std::move(body));
  }
  // Answers every request with a redirect to `url` instead.
  void RedirectTo(std::string url) {
    std::lock_guard lock(mutex_);
    redirect_ = std::move(url);
  }
  // Holds every answer back until the test ends.
  void HoldAnswers() {
    std::lock_guard lock(mutex_);
    hold_ = true;
  }
  void ReleaseAnswers() { gate_.Open(); }

  // The queries of the requests so far.
  std::vector<std::string> Queries() {
    std::lock_guard lock(mutex_);
    return queries_;
  }

  // Loads the settings, writing down each completion as RulesText gives it.
  void StartLoad() {
    AdsSettings::Load([this](const std::shared_ptr<AdsSettingsData>& data) {
      completions.push_back(RulesText(*data));
    });
  }

  // Ticks frames of 0.1 s until `done` holds, within a budget of frames.
  bool TickUntil(const std::function<bool()>& done, int frames = 50) {
    for (int i = 0; i < frames && !done(); ++i)
      Tick();
    return done();
  }

  std::filesystem::path CacheFile() const {
    return options.cache_folder / AdsSettings::remote_file_name;
  }
  // A cache file holding `text`, accepted `age` ago.
  void WriteCache(const std::string& text, std::chrono::minutes age) {
    engine::testing::WriteFile(CacheFile(), text);
    StampCache(age);
  }
  // The time of the last accepted rules, `age` ago.
  void StampCache(std::chrono::minutes age) {
    engine::Preferences::Current().SetString(
        AdsSettings::time_stamp_remote_update_prefs,
        StoredTime::Format(std::chrono::system_clock::now() - age));
  }

  std::vector<std::string> completions;

 private:
  engine::testing::TemporaryFolder folder_{"rules"};
  engine::net::testing::TestCertificate certificate_;
  engine::net::testing::Gate gate_;
  std::unique_ptr<engine::net::testing::LoopbackServer> server_;
  std::mutex mutex_;
  std::deque<std::pair<int, std::string>> answers_ = {{404, ""}};
  bool asked_ = false;
  bool hold_ = false;
  std::string redirect_;
  std::vector<std::string> queries_;
};

}  // namespace Kelvo::ADS::Core::testing
