/*
 * Builds audio settings switches inside a test scene, presses them, and checks the mute state, the
 * saved preferences and whether the switch is visible at all. A switch that is on means the
 * feature is off: sounds are muted or vibration is disabled. MakeToggle builds the object, Press
 * drives the same path as a user, and the results are read back from AudioController, Vibration
 * and prefs(). The sound cases run with the fixture's own platform, while the vibration cases pick
 * a platform first, because that switch shows itself on Android and hides on Desktop and in the
 * Editor.
 */
#include "framework/audio/audio_toggle.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/io/resources.h"
#include "engine/objects/game_object.h"
#include "engine/objects/transform.h"
#include "engine/ui/graphic.h"
#include "engine/ui/selectable.h"
#include "framework/audio/audio_controller.h"
#include "framework/audio/stream_group.h"
#include "framework/services/vibration.h"
#include "tests/framework/audio/audio_fixture.h"

namespace Kelvo::AudioTests {
namespace {

using Audio::AudioToggle;
using Toggles = AudioToggle::Toggles;

// Lets a test reach the hooks of a toggle that a scene never shows or connects (the music one).
class ReachableToggle : public AudioToggle {
 public:
  using AudioToggle::OnEnable;
  using AudioToggle::OnValueChanged;
};

class AudioToggleTest : public AudioTest {
 protected:
  // A switch of `type` built the way a settings panel builds it, its type in place before it wakes.
  template <typename T = AudioToggle>
  T* MakeToggle(Toggles type) {
    // Filled in by the lambda, which captures it by reference and has to run inside Instantiate
    // for the return value to be set. The game object owns the component, so callers get a plain
    // pointer and do not delete it.
    T* made = nullptr;
    engine::Instantiate(engine::ObjectTemplate{
        "Switch", engine::TransformKind::Rect, [&](engine::GameObject& root) {
          auto* mark = root.AddComponent<engine::Image>();
          root.AddComponent<engine::Toggle>()->targetGraphic = mark;
          made = root.AddComponent<T>();
          made->ToggleType = type;
        }});
    return made;
  }
  static bool Muted(StreamGroup group) { return AudioController::GetGroup(group)->IsMuted(); }
  // Shows the switch again, as a settings panel does each time it opens.
  static void Reopen(AudioToggle& toggle) {
    toggle.gameObject().SetActive(false);
    toggle.gameObject().SetActive(true);
  }
};

// One press acts on all three groups, and a second press undoes it. The key value follows the mute
// state, 1 for muted and 0 for audible, so a key read with the default -1 also tells a written 0
// from a key that was never written.
TEST_F(AudioToggleTest, SoundsSwitchMutesAndUnmutesEveryGroupAndSavesTheirKeys) {
  AudioToggle* sounds = MakeToggle(Toggles::Sounds);
  ASSERT_TRUE(sounds->gameObject().activeSelf());
  EXPECT_TRUE(sounds->active);
  EXPECT_FALSE(sounds->toggle->isOn());
  // A frame passes before the save count is taken, so that the difference measured below comes
  // from the press and the frame after it alone.
  Tick();
  const int saves = prefs().save_count();

  sounds->toggle->Press();
  for (StreamGroup group : {StreamGroup::FX, StreamGroup::VOICE, StreamGroup::MUSIC})
    EXPECT_TRUE(Muted(group)) << static_cast<int>(group);
  for (const char* key : {"mutedFX", "mutedVOICE", "mutedMUSIC"})
    EXPECT_EQ(prefs().GetInt(key, -1), 1) << key;
  Tick();
  // Three keys were written but the count rises by one, so the writes share a single save, which
  // has happened by the end of the next frame.
  EXPECT_EQ(prefs().save_count(), saves + 1);

  sounds->toggle->Press();
  for (const char* key : {"mutedFX", "mutedVOICE", "mutedMUSIC"})
    EXPECT_EQ(prefs().GetInt(key, -1), 0) << key;
  EXPECT_FALSE(Muted(StreamGroup::MUSIC));
}

TEST_F(AudioToggleTest, SoundsSwitchShowsTheSavedFxStateWithoutActingOnIt) {
  // Only FX is muted from the last run; showing that state must not mute the other groups.
  prefs().SetInt("mutedFX", 1);
  AudioToggle* sounds = MakeToggle(Toggles::Sounds);
  EXPECT_TRUE(sounds->toggle->isOn());
  EXPECT_FALSE(Muted(StreamGroup::VOICE));
  EXPECT_FALSE(Muted(StreamGroup::MUSIC));
  // The default -1 comes back, which shows that displaying the state wrote no key for a group the
  // user did not touch.
  EXPECT_EQ(prefs().GetInt("mutedVOICE", -1), -1);

  // Changed elsewhere while the panel was closed: the switch follows FX when shown again.
  AudioController::MuteStreams(StreamGroup::FX, false);
  // FX and MUSIC are deliberately left in opposite states. If reopening acted on the off position
  // it shows, MUSIC would be unmuted and its key written, and the last two checks would fail.
  AudioController::MuteStreams(StreamGroup::MUSIC, true);
  Reopen(*sounds);
  EXPECT_FALSE(sounds->toggle->isOn());
  EXPECT_TRUE(Muted(StreamGroup::MUSIC));
  EXPECT_EQ(prefs().GetInt("mutedMUSIC", -1), -1);
}

TEST_F(AudioToggleTest, MusicSwitchHidesItselfAndWhenReachedAnywayMutesAndSavesOnlyMusic) {
  ReachableToggle* music = MakeToggle<ReachableToggle>(Toggles::Music);
  EXPECT_FALSE(music->gameObject().activeSelf());

  // The object is inactive, so the hooks are called by hand, in the order a visible switch would
  // go through them: enabled first, then changed.
  music->OnEnable();
  music->OnValueChanged(true);
  EXPECT_TRUE(Muted(StreamGroup::MUSIC));
  EXPECT_EQ(prefs().GetInt("mutedMUSIC", -1), 1);
  EXPECT_FALSE(Muted(StreamGroup::FX));
  EXPECT_EQ(prefs().GetInt("mutedFX", -1), -1);
  EXPECT_EQ(prefs().GetInt("mutedVOICE", -1), -1);
}

// Wraps the platform so that gtest finds PrintTo beside the type and prints the platform's name in
// a failure message.
struct OffAndroid {
  engine::Platform platform;
  friend void PrintTo(const OffAndroid& c, std::ostream* out) { *out << ToString(c.platform); }
};

class OffAndroidAudioToggleTest : public AudioToggleTest,
                                  public ::testing::WithParamInterface<OffAndroid> {
 protected:
  // The platform is chosen in the constructor because gtest runs it before SetUp, so the option is
  // in place by the time any SetUp code reads it.
  OffAndroidAudioToggleTest() { options.platform = GetParam().platform; }
};

TEST_P(OffAndroidAudioToggleTest, VibrationSwitchIsNeverShown) {
  AudioToggle* vibro = MakeToggle(Toggles::Vibro);
  EXPECT_FALSE(vibro->gameObject().activeSelf());
}

// gtest uses the returned string as the end of the test name, so it must be unique among the
// values and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Platforms, OffAndroidAudioToggleTest,
                         ::testing::Values(OffAndroid{engine::Platform::Desktop},
                                           OffAndroid{engine::Platform::Editor}),
                         [](const auto& info) {
                           return std::string(engine::ToString(info.param.platform));
                         });

class AndroidAudioToggleTest : public AudioToggleTest {
 protected:
  AndroidAudioToggleTest() { options.platform = engine::Platform::Android; }
};

// The saved key has the opposite sense to the switch: switch on gives vibroEnabled 0, switch off
// gives 1. The mute keys run the other way, with 1 for a switch that is on.
TEST_F(AndroidAudioToggleTest, VibrationSwitchOnDisablesVibrationAndSavesVibroEnabled) {
  AudioToggle* vibro = MakeToggle(Toggles::Vibro);
  ASSERT_TRUE(vibro->gameObject().activeSelf());
  EXPECT_FALSE(vibro->toggle->isOn());
  Tick();
  const int saves = prefs().save_count();

  vibro->toggle->Press();
  EXPECT_FALSE(Vibration::IsEnabled());
  EXPECT_EQ(prefs().GetInt("vibroEnabled", -1), 0);
  Tick();
  EXPECT_EQ(prefs().save_count(), saves + 1);
  // The sound groups are not this switch's business.
  EXPECT_FALSE(Muted(StreamGroup::FX));

  // Showing the switch again must bring back the on position from the disabled vibration; a wrong
  // position here would make the next press go the wrong way.
  Reopen(*vibro);
  EXPECT_TRUE(vibro->toggle->isOn());
  vibro->toggle->Press();
  EXPECT_TRUE(Vibration::IsEnabled());
  EXPECT_EQ(prefs().GetInt("vibroEnabled", -1), 1);
}

}  // namespace
}  // namespace Kelvo::AudioTests
