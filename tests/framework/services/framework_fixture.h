// A test fixture for the framework's services: an engine booted into the empty scene "Test",
// with a second empty scene "Other" to load, and a capture of the log.
//
//   class QueueTest : public Kelvo::ServiceTests::FrameworkTest {};
//   TEST_F(QueueTest, Runs) { NextFrameCall::Add(call); Tick(); ... }
//
// A derived fixture may change `options` in its constructor; SetUp builds the engine from them.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/log.h"
#include "tests/support/packaged_resources.h"

namespace Kelvo::ServiceTests {

class FrameworkTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine_ = std::make_unique<engine::Engine>(options);
    engine_->scenes().Register("Test", 0, nullptr);
    engine_->scenes().Register("Other", 1, nullptr);
    engine_->Boot("Test");
    log.Clear();  // the boot's own line ("scene Test is active ...") is not the test's
  }
  void TearDown() override { engine_.reset(); }

  engine::Engine& engine() { return *engine_; }
  // Runs `frames` frames of `seconds` real time each.
  void Tick(int frames = 1, double seconds = 0.1) {
    for (int i = 0; i < frames; ++i)
      engine_->Tick(seconds);
  }
  // The messages of the exception entries logged so far, in order.
  std::vector<std::string> ExceptionMessages() const {
    std::vector<std::string> messages;
    for (const engine::LogEntry& entry : log.Entries(engine::LogLevel::Exception)) {
      messages.push_back(entry.message);
    }
    return messages;
  }

  // The game's packaged resources unless a fixture names other ones.
  engine::EngineOptions options = engine::testing::WithPackagedResources();
  engine::LogCapture log;

 private:
  std::unique_ptr<engine::Engine> engine_;
};

}  // namespace Kelvo::ServiceTests
