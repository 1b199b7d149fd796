// The audio phase walks only the sources that play: every way a source begins or stops playing
// must reach that list, and the list must keep the order the sources were made in.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_source.h"
#include "engine/objects/clone.h"
#include "engine/objects/game_object.h"
#include "tests/support/engine_fixture.h"
#include "tests/support/recordings.h"

namespace engine::testing {
namespace {

class PlayingSourcesTest : public EngineTest {
 protected:
  PlayingSourcesTest() {
    mixer().setSampleSource(&recordings_);
    recordings_.by_name["level"] = Level(1.0, 0.5f, 0.5f);
    recordings_.by_name["other"] = Level(1.0, 0.5f, 0.5f);
    recordings_.by_name["blip"] = Level(0.1, 0.5f, 0.5f);
  }
  ~PlayingSourcesTest() override { mixer().setSampleSource(nullptr); }

  AudioMixer& mixer() { return engine_.audio().mixer(); }
  static std::shared_ptr<AudioClip> Clip(const std::string& name, double seconds = 1.0) {
    return std::make_shared<AudioClip>(name, seconds);
  }
  static AudioSource* MakeSource(const std::string& clip) {
    auto* source = GameObject::Create("Speaker")->AddComponent<AudioSource>();
    source->set_clip(Clip(clip));
    return source;
  }
  // The left channel of the last output frame of the last frame.
  float LastLeft() { return mixer().lastFrame()[mixer().lastFrame().size() - 2]; }

  Recordings recordings_;
};

struct Change {
  const char* label;
  std::function<void(AudioSource&)> change;
  float heard;  // at the end of the frame after the change
  bool moves;   // the source's clip moves on in that frame
};

TEST_F(PlayingSourcesTest, EveryWayOfBeginningAndStoppingIsHeardAndAdvanced) {
  AudioSource* source = MakeSource("level");
  const std::vector<Change> changes = {
      {"Play", [](AudioSource& s) { s.Play(); }, 0.5f, true},
      {"Pause", [](AudioSource& s) { s.Pause(); }, 0, false},
      {"UnPause", [](AudioSource& s) { s.UnPause(); }, 0.5f, true},
      {"Stop", [](AudioSource& s) { s.Stop(); }, 0, false},
      {"a one-shot", [](AudioSource& s) { s.PlayOneShot(Clip("blip", 0.1)); }, 0.5f, false},
      {"the one-shot ran out", [](AudioSource&) {}, 0, false},
      {"PlayDelayed, half a frame", [](AudioSource& s) { s.PlayDelayed(0.05); }, 0.5f, true},
      {"another clip stops it", [](AudioSource& s) { s.set_clip(Clip("other")); }, 0, false},
      {"Play the other clip", [](AudioSource& s) { s.Play(); }, 0.5f, true},
      {"the object switched off", [](AudioSource& s) { s.gameObject().SetActive(false); }, 0,
       false},
      {"switched on, playing on awake",
       [](AudioSource& s) {
         s.playOnAwake = true;
         s.gameObject().SetActive(true);
       },
       0.5f, true},
      {"a short clip played",
       [](AudioSource& s) {
         s.set_clip(Clip("blip", 0.1));
         s.Play();
       },
       0.5f, false},
      {"the short clip ran out", [](AudioSource&) {}, 0, false},
      {"played again after running out", [](AudioSource& s) { s.Play(); }, 0.5f, false},
      {"a one-shot beside the clip",
       [](AudioSource& s) {
         s.set_clip(Clip("level"));
         s.Play();
         s.PlayOneShot(Clip("blip", 0.1));
       },
       1.0f, true},
      {"the one-shot ended, the clip plays on", [](AudioSource&) {}, 0.5f, true},
      {"paused with nothing playing, then played",
       [](AudioSource& s) {
         s.Stop();
         s.Pause();
         s.Play();
       },
       0.5f, true},
  };
  for (const Change& c : changes) {
    c.change(*source);
    const double before = source->time();
    Tick();
    EXPECT_FLOAT_EQ(LastLeft(), c.heard) << c.label;
    if (c.moves)
      EXPECT_GT(source->time(), before) << c.label << ": the clip moves on";
    else
      EXPECT_EQ(source->time(), before) << c.label << ": the clip stands";
  }
}

TEST_F(PlayingSourcesTest, SourcesAreMixedInTheOrderTheyWereMadeWhateverOrderTheyBegan) {
  // Float sums depend on their order: made in the order big, tiny, minus and begun as minus,
  // big, tiny, they must still add as made (the tiny level is lost beside the big one).
  recordings_.by_name["big"] = Level(1.0, 0.5f, 0.5f);
  recordings_.by_name["tiny"] = Level(1.0, 1e-8f, 1e-8f);
  recordings_.by_name["minus"] = Level(1.0, -0.5f, -0.5f);
  AudioSource* big = MakeSource("big");
  AudioSource* tiny = MakeSource("tiny");
  AudioSource* minus = MakeSource("minus");
  minus->Play();
  big->Play();
  tiny->Play();
  Tick();
  float made_order = 0;
  for (float level : {0.5f, 1e-8f, -0.5f})
    made_order += level;
  EXPECT_EQ(LastLeft(), made_order);
  EXPECT_NE(LastLeft(), (-0.5f + 0.5f) + 1e-8f) << "mixed in the order begun";
}

TEST_F(PlayingSourcesTest, ACopyBeginsStoppedAndADestroyedSourceLeavesTheMix) {
  AudioSource* source = MakeSource("level");
  source->Play();
  GameObject* copy_object = Instantiate(source->gameObject());
  auto* copy = copy_object->GetComponent<AudioSource>();
  Tick();
  EXPECT_FLOAT_EQ(LastLeft(), 0.5f) << "the copy is stopped";
  copy->Play();
  Tick();
  EXPECT_FLOAT_EQ(LastLeft(), 1.0f) << "the copy plays beside its original";
  DestroyImmediate(&source->gameObject());
  Tick();
  EXPECT_FLOAT_EQ(LastLeft(), 0.5f) << "the destroyed source is no longer heard";
  DestroyImmediate(copy_object);
  Tick();
  EXPECT_FLOAT_EQ(LastLeft(), 0) << "nothing plays";
}

}  // namespace
}  // namespace engine::testing
