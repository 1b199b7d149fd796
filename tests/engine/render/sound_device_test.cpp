// The sound device over SDL's dummy driver (it plays to nowhere, on its own thread as a real
// device does) and over a driver that does not exist, as on a machine without sound.
#include "engine/render/sound_device.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "engine/audio/audio_source.h"
#include "engine/log.h"
#include "engine/objects/game_object.h"
#include "tests/support/engine_fixture.h"

namespace engine::testing {
namespace {

class SoundDeviceTest : public EngineTest {
 protected:
  ~SoundDeviceTest() override { unsetenv("SDL_AUDIODRIVER"); }
  std::unique_ptr<SoundDevice> OpenWith(const char* driver) {
    setenv("SDL_AUDIODRIVER", driver, 1);
    return SoundDevice::Open(engine_.audio().mixer());
  }
  int SoundLines() const {
    int lines = 0;
    for (const LogEntry& entry : log_.Entries())
      lines += entry.message.starts_with("Sound output: ") ? 1 : 0;
    return lines;
  }

  LogCapture log_;
};

TEST_F(SoundDeviceTest, PlaysTheMixAndSaysOnceWhatItPlaysThrough) {
  auto sound = OpenWith("dummy");
  ASSERT_NE(sound, nullptr);
  EXPECT_TRUE(log_.Contains("Sound output: dummy at 44100 Hz"));
  auto* source = GameObject::Create("Speaker")->AddComponent<AudioSource>();
  source->set_clip(std::make_shared<AudioClip>("clip", 1.0));
  source->Play();
  // Enough frames to start the device, which then reads on its own thread.
  Tick(10, 1.0 / 60);
  sound.reset();
  Tick();
  EXPECT_EQ(SoundLines(), 1);
  EXPECT_EQ(log_.Entries(LogLevel::Info).size(), log_.Entries().size()) << "nothing worse";
}

TEST_F(SoundDeviceTest, WithoutASoundDeviceTheRunGoesOnAfterOneInfoLine) {
  EXPECT_EQ(OpenWith("no-such-driver"), nullptr);
  Tick();
  ASSERT_EQ(SoundLines(), 1);
  EXPECT_TRUE(log_.Contains("Sound output: none ("));
  EXPECT_EQ(log_.Entries(LogLevel::Info).size(), 1u);
}

}  // namespace
}  // namespace engine::testing
