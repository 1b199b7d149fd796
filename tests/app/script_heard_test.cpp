// expect-heard: what the last frame's mix holds of a clip (engine/audio/audio_mixer.h's
// HeardLevel), read as a headless run's tests read it.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/objects/game_object.h"
#include "tests/app/script_run.h"
#include "tests/support/recordings.h"

namespace {

// What the last frame's mix holds of a clip, as a headless run's tests read it: heard or not,
// and at about what level.
TEST_F(ScriptRun, ExpectHeardReadsTheClipInTheLastFramesMix) {
  engine::testing::Recordings recordings;
  recordings.by_name["tone"] = engine::testing::Level(1.0, 0.5f, -0.5f);
  recordings.by_name["star lost"] = engine::testing::Level(1.0, 0.2f, 0.2f);
  engine::AudioMixer& mixer = game_.engine().audio().mixer();
  mixer.setSampleSource(&recordings);
  auto* speaker = engine::GameObject::Create("Speaker")->AddComponent<engine::AudioSource>();
  speaker->set_clip(std::make_shared<engine::AudioClip>("tone", 1.0));
  speaker->set_volume(0.5f);
  speaker->Play();
  speaker->PlayOneShot(std::make_shared<engine::AudioClip>("star lost", 1.0));
  auto* quiet = engine::GameObject::Create("Quiet")->AddComponent<engine::AudioSource>();
  quiet->set_clip(std::make_shared<engine::AudioClip>("unrecorded", 1.0));
  quiet->Play();
  for (engine::GameObject* go : {&speaker->gameObject(), &quiet->gameObject()})
    engine::DontDestroyOnLoad(go);

  const app::ScriptOutcome outcome =
      Run("frames 1\n"
          "expect-heard tone\n"
          "expect-heard tone 0.25\n"
          "expect-heard tone 0.27\n"
          "expect-heard star lost 0.1\n"
          "expect-heard tone 0.5\n"
          "expect-heard unrecorded\n"
          "expect-heard never\n"
          "expect-heard star lost 0.3\n");
  mixer.setSampleSource(nullptr);
  EXPECT_THAT(outcome.messages,
              testing::ElementsAre(
                  "script line 6: the clip tone is heard at 0.25, expected about 0.5",
                  "script line 7: the clip unrecorded plays, but none of it is in the frame's mix "
                  "(no recording of it is packaged, or it is muted or paused)",
                  "script line 8: the clip never is not heard: it does not play",
                  "script line 9: the clip star lost is heard at 0.1, expected about 0.3"));
}

}  // namespace
