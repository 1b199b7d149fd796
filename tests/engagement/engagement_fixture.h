// A test of the engagement modules: the game "com.kelvo.bomsel" version "1.2.3" on a phone
// (Android unless the fixture says otherwise), with the packaged resources, a data folder of its
// own, fakes of the phone's facilities and a capture of the log. The engine boots into the empty
// scene "Test"; "MainMenu" and "Other" are empty scenes to switch to. No promotion server is set.
//
//   class SenderTest : public Kelvo::EngagementTests::EngagementTest {};
//   TEST_F(SenderTest, ...) { Start(); ...; EXPECT_THAT(analytics->events, ...); }
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/log.h"
#include "framework/settings/server_hosts.h"
#include "tests/support/fake_device.h"
#include "tests/support/packaged_resources.h"
#include "tests/support/temporary_folder.h"

namespace Kelvo::EngagementTests {

class EngagementTest : public ::testing::Test {
 protected:
  EngagementTest() {
    options.platform = engine::Platform::Android;
    options.version = "1.2.3";
    options.identifier = "com.kelvo.bomsel";
    options.data_folder = data_ / "data";
    options.cache_folder = data_ / "cache";
  }

  // Makes and boots the engine from `options`.
  void Start() {
    engine_ = std::make_unique<engine::Engine>(options);
    engine_->scenes().Register("Test", 0, nullptr);
    engine_->scenes().Register("MainMenu", 1, nullptr);
    engine_->scenes().Register("Other", 2, nullptr);
    engine_->device().analytics = analytics;
    engine_->device().package_manager = packages;
    engine_->Boot("Test");
    // No test asks a server of the shipped settings: the served tests name their own.
    Kelvo::ServerHosts::Override("promotion", "");
    log.Clear();
  }
  void TearDown() override { engine_.reset(); }

  engine::Engine& engine() { return *engine_; }
  void Tick(int frames = 1, double seconds = 0.1) {
    for (int i = 0; i < frames; ++i)
      engine_->Tick(seconds);
  }
  // The messages logged at `level` so far, in order.
  std::vector<std::string> Messages(engine::LogLevel level) const {
    std::vector<std::string> messages;
    for (const engine::LogEntry& entry : log.Entries(level))
      messages.push_back(entry.message);
    return messages;
  }

  engine::testing::TemporaryFolder data_{"engagement"};
  engine::EngineOptions options = engine::testing::WithPackagedResources();
  std::shared_ptr<engine::testing::FakeAnalyticsService> analytics =
      std::make_shared<engine::testing::FakeAnalyticsService>();
  std::shared_ptr<engine::testing::FakePackageManager> packages =
      std::make_shared<engine::testing::FakePackageManager>();
  engine::LogCapture log;

 private:
  std::unique_ptr<engine::Engine> engine_;
};

}  // namespace Kelvo::EngagementTests
