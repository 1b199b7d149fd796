// A test fixture for the story toolkit: the grouped-audio fixture's engine (10 frames a second,
// the empty scenes "Test" and "Other", the services' templates, a log capture) with a clip
// storage of the test's own.
//
//   class ChannelTest : public Bomsel::StoryTests::StoryTest {};
//   TEST_F(ChannelTest, Plays) {
//     AddClip("kd-5", 2);
//     SoundEffectsController::Play_By_Name("kd-5");
//     Tick(20);
//   }
#pragma once

#include <string>

#include "story/menu/main_menu_controller.h"
#include "story/sound/sfx.h"
#include "story/sound/sound_effects_controller.h"
#include "story/sound/sound_music_controller.h"
#include "tests/framework/audio/audio_fixture.h"
#include "tests/framework/audio/voice_storage.h"

namespace Bomsel::StoryTests {

using Kelvo::AudioTests::Clip;
using Kelvo::AudioTests::PlayingSound;

class StoryTest : public Kelvo::AudioTests::AudioTest {
 protected:
  void SetUp() override {
    AudioTest::SetUp();
    voices_ = &Kelvo::AudioTests::VoiceStorage::Install(Kelvo::Languages::English);
  }

  // A clip of `seconds` found by `name` in the current language.
  Clip AddClip(const std::string& name, double seconds) {
    Clip clip = MakeClip(name, seconds);
    voices_->Add(clip);
    return clip;
  }

 private:
  Kelvo::AudioTests::VoiceStorage* voices_ = nullptr;
};

}  // namespace Bomsel::StoryTests
