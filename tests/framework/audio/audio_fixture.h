// A test fixture for grouped audio: an engine at 10 frames a second booted into the empty scene
// "Test" (with "Other" to switch to and the services' templates), a capture of the log, clips
// made on the spot, and the packaged voice clips on request.
//
// Grouped audio starts at its first use, so a test may adjust the settings or the preferences
// store before its first call.
//
//   class GroupsTest : public Kelvo::AudioTests::AudioTest {};
//   TEST_F(GroupsTest, Plays) {
//     PlayingSound sound = AudioControllerBase::Play({MakeClip("a", 2)}).Start();
//     Tick(20);
//     EXPECT_FALSE(sound.IsPlaying());
//   }
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "content/service_templates.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/callback.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "framework/audio/audio_controller_base.h"
#include "framework/audio/audio_stream.h"
#include "framework/audio/playing_sound.h"
#include "framework/localization/localization_manager.h"
#include "framework/localization/localization_resources.h"
#include "framework/settings/kelvo_settings.h"
#include "tests/support/packaged_resources.h"

namespace Kelvo::AudioTests {

using Audio::AudioControllerBase;
using Audio::AudioHandler;
using Audio::AudioStreamContainer;
using Audio::PlayingSound;
using Clip = std::shared_ptr<engine::AudioClip>;

class AudioTest : public ::testing::Test {
 protected:
  static constexpr double kFrame = 0.1;

  void SetUp() override {
    engine_ = std::make_unique<engine::Engine>(options);
    engine_->scenes().Register("Test", 0, nullptr);
    engine_->scenes().Register("Other", 1, nullptr);
    content::RegisterServiceTemplates(engine_->resources());
    engine_->Boot("Test");
  }
  void TearDown() override { engine_.reset(); }

  engine::Engine& engine() { return *engine_; }
  engine::Preferences& prefs() { return engine_->preferences(); }
  KelvoSettingsData& settings() { return KelvoSettings::settings(); }

  void Tick(int frames = 1) {
    for (int i = 0; i < frames; ++i)
      engine_->Tick(kFrame);
  }

  static Clip MakeClip(const std::string& name, double seconds) {
    return std::make_shared<engine::AudioClip>(name, seconds);
  }
  // The packaged clips by name in English: "kd-1" and the other voice lines last 2 s.
  static void UsePackagedClips() {
    LocalizationManager::Initialize(std::make_unique<Localization::LocalizationResources>());
  }
  // The source a live handle plays on.
  static engine::AudioSource& SourceOf(const PlayingSound& sound) {
    return *sound.stream()->GetSource();
  }
  // An action that counts its calls in `count`.
  static engine::Callback<void()> Counter(int& count) {
    return engine::Callback<void()>::FromLambda([&count] { ++count; });
  }

  engine::EngineOptions options =
      engine::testing::WithPackagedResources();  // the packaged clip list
  engine::LogCapture log;

 private:
  std::unique_ptr<engine::Engine> engine_;
};

}  // namespace Kelvo::AudioTests
