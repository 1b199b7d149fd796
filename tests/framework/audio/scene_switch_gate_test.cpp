/*
 * Checks when sounds may start while the game changes scenes. Once the screen is dark, effects and
 * voices are silenced, music goes on, and new plays are refused until the load passes one half or,
 * when no scene is loaded, until the switch is over. The tests hook into the loader's events and
 * probe the gate with TryPlay from inside those callbacks, so each probe sees the state of that
 * very moment. RunSwitch then steps frames until the loader has finished.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/audio/audio_controller.h"
#include "framework/audio/stream_group.h"
#include "framework/scene_management/scene_loader_base.h"
#include "framework/scene_management/transition_method.h"
#include "framework/services/coroutine_handler.h"
#include "tests/framework/audio/audio_fixture.h"

namespace Kelvo::AudioTests {
namespace {

using SceneManagement::SceneLoaderBase;

// Waits on `sound`, then notes the last load progress seen.
engine::Routine WaitOn(PlayingSound sound, const float* progress, float* resumed_at) {
  co_yield sound;
  *resumed_at = *progress;
}

class SwitchGateTest : public AudioTest {
 protected:
  // Whether a new effect may start now; one that starts is stopped again, so it never completes.
  bool TryPlay() {
    // The probe goes to the FX group, where sounds do not replace each other, so probing leaves
    // the music alone. Its completion is counted to catch a refused request that completes after
    // all.
    PlayingSound sound = AudioControllerBase::Play({MakeClip("probe", 1)})
                             .OnComplete(Counter(probe_completed))
                             .Start();
    const bool started = sound.IsPlaying();
    sound.Stop();
    return started;
  }

  bool RunSwitch() {
    // Gives up after 100 frames, so a switch that never ends turns into a failed check and not an
    // endless loop.
    for (int i = 0; i < 100 && SceneLoaderBase::IsLoadingLevel(); ++i)
      Tick();
    return !SceneLoaderBase::IsLoadingLevel();
  }

  int probe_completed = 0;
};

TEST_F(SwitchGateTest, TheDarkScreenSilencesAllButMusicAndRefusesPlaysUntilHalfLoaded) {
  Tick();
  PlayingSound music =
      AudioController::PlaySound(MakeClip("music", 600), StreamGroup::MUSIC, 1, /*loop=*/true);
  PlayingSound voice = AudioController::PlaySound(MakeClip("voice", 600), StreamGroup::VOICE);
  PlayingSound effect = AudioController::PlaySound(MakeClip("effect", 600), StreamGroup::FX);

  std::vector<std::string> obscured;
  float progress = 0;
  // Stays at -1 unless the routine resumes, which fails the check against 0.5 below.
  float resumed_at = -1;
  SceneLoaderBase::OnScreenObscured += engine::Callback<void()>::FromLambda([&] {
    // Each state is printed as 0 or 1 into one string, so a single comparison covers all four and
    // a failure shows them together. As the list must hold exactly one entry, a second firing of
    // the event fails too.
    obscured.push_back("voice " + std::to_string(voice.IsPlaying()) + ", effect " +
                       std::to_string(effect.IsPlaying()) + ", music " +
                       std::to_string(music.IsPlaying()) + ", play " + std::to_string(TryPlay()));
    CoroutineHandler::Start(WaitOn(PlayingSound::Empty, &progress, &resumed_at));
  });
  struct Report {
    float percent;
    bool played;
  };
  std::vector<Report> reports;
  SceneLoaderBase::OnLoadProgressChange += engine::Callback<void(float)>::FromLambda([&](float p) {
    // Noted in the callback so that the waiting routine can read how far the load had come when it
    // was let go.
    progress = p;
    reports.push_back({p, TryPlay()});
  });

  ASSERT_TRUE(SceneLoaderBase::SwitchToScene("Other", SceneManagement::TransitionMethod::Default,
                                             -1, engine::LoadSceneMode::Single));
  ASSERT_TRUE(RunSwitch());

  EXPECT_EQ(obscured, (std::vector<std::string>{"voice 0, effect 0, music 1, play 0"}));
  // Without these two flags the loop would pass on an empty list, or on one that lies entirely on
  // one side of one half.
  bool refused_seen = false;
  bool played_seen = false;
  for (const Report& report : reports) {
    EXPECT_EQ(report.played, report.percent > 0.5f) << "at " << report.percent;
    refused_seen |= !report.played;
    played_seen |= report.played;
  }
  EXPECT_TRUE(refused_seen);
  EXPECT_TRUE(played_seen);
  EXPECT_GT(resumed_at, 0.5f) << "a routine waiting on a refused sound goes on when plays may";
  EXPECT_TRUE(music.IsPlaying());
  EXPECT_TRUE(TryPlay());
  // Two seconds are enough for a one-second probe to end, so a completion that was only delayed
  // would show up here.
  Tick(20);
  EXPECT_EQ(probe_completed, 0) << "a refused request never completes";
}

TEST_F(SwitchGateTest, WithoutLoadProgressPlaysAreRefusedUntilTheSwitchIsOver) {
  ASSERT_TRUE(AudioControllerBase::IsValidPlay());
  // A screen change without a scene load, held on the dark screen as by an advertisement.
  bool dark = false;
  SceneLoaderBase::SimulateTransition(
      engine::Callback<void()>(), engine::Callback<void()>::FromLambda([&] { dark = true; }), 0.2f);
  for (int i = 0; i < 20 && !dark; ++i)
    Tick();
  ASSERT_TRUE(dark);
  // Waiting alone must not open the gate: with no load progress to go by, it stays shut until the
  // switch is told to go on.
  Tick(10);
  EXPECT_FALSE(TryPlay());
  EXPECT_FALSE(AudioControllerBase::IsValidPlay());

  SceneLoaderBase::ContinueSwitchSceneAfterAd();
  ASSERT_TRUE(RunSwitch());
  EXPECT_TRUE(TryPlay());
}

}  // namespace
}  // namespace Kelvo::AudioTests
