/*
 * Checks the background playlist: how long a piece plays, when the next one follows and what
 * happens to a piece that may not start. The tests follow SoundMusicController::currPlaying,
 * static state that the controller replaces when it starts another piece. Init only sets the
 * playlist going; the first piece sounds after a tick.
 */
#include "story/sound/sound_music_controller.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/time/time.h"
#include "framework/audio/audio_controller_base.h"
#include "framework/audio/audio_stream.h"
#include "framework/scene_management/scene_loader_base.h"
#include "framework/scene_management/transition_method.h"
#include "tests/story/story_fixture.h"

namespace Bomsel::StoryTests {
namespace {

using Kelvo::Audio::AudioControllerBase;
using Kelvo::SceneManagement::SceneLoaderBase;

class MusicTest : public StoryTest {
 protected:
  void SetUp() override {
    StoryTest::SetUp();
    for (const char* piece : {"music1", "music2", "music3", "music4"})
      AddClip(piece, 4);
  }
  // The clip the music plays now, or "" when none plays.
  static std::string Piece() {
    const PlayingSound& music = SoundMusicController::currPlaying;
    return music.IsPlaying() ? SourceOf(music).clip()->name() : "";
  }
};

TEST_F(MusicTest, APieceLoopsForTenSecondsThenEndsItsPassAndTheNextBegins) {
  SoundMusicController::Init();
  EXPECT_EQ(Piece(), "");
  Tick();
  const std::string first = Piece();
  ASSERT_FALSE(first.empty());
  // Only the common start of the names is checked, since the test does not depend on which piece
  // comes first.
  EXPECT_EQ(first.substr(0, 5), "music");
  const PlayingSound started = SoundMusicController::currPlaying;
  EXPECT_FLOAT_EQ(SourceOf(started).volume(), 0.5f * 0.3f) << "half of the MUSIC group's 0.3";
  const int64_t begun = engine::Time::frameCount();

  // Passes end at 4 and 8 s and loop on; the switch at 10 s lets the pass ending at 12 s close it.
  int64_t changed = 0;
  for (int i = 0; i < 200 && !changed; ++i) {
    Tick();
    // Compares the playing sound and not the clip's name, so the test need not assume that the
    // next piece has another name.
    if (!(SoundMusicController::currPlaying == started))
      changed = engine::Time::frameCount();
  }
  // 120 frames are 12 s, three whole passes of a 4 s clip: the 10 s mark falls inside the third
  // pass, which is played out.
  EXPECT_EQ(changed - begun, 120);
  EXPECT_FALSE(Piece().empty()) << "the next piece plays";
}

TEST_F(MusicTest, APieceRefusedOnTheDarkScreenIsAskedForAgainOncePlaysAreAllowed) {
  ASSERT_TRUE(SceneLoaderBase::SwitchToScene("Other",
                                             Kelvo::SceneManagement::TransitionMethod::Default, -1,
                                             engine::LoadSceneMode::Single));
  for (int i = 0; i < 100 && AudioControllerBase::IsValidPlay(); ++i)
    Tick();
  // Without this check the test could go on after the loop ran out with plays still allowed, and
  // the refusal would not be tested.
  ASSERT_FALSE(AudioControllerBase::IsValidPlay());

  // What a piece's end during the dark screen does.
  SoundMusicController::PlayMusic();
  // The refused call leaves nothing playing. This test does not call Init, so the piece heard at
  // the end comes from that one PlayMusic call being repeated.
  EXPECT_EQ(Piece(), "");
  for (int i = 0; i < 100 && SceneLoaderBase::IsLoadingLevel(); ++i)
    Tick();
  ASSERT_FALSE(SceneLoaderBase::IsLoadingLevel());
  Tick();
  EXPECT_FALSE(Piece().empty()) << "the playlist goes on after the switch";
}

TEST_F(MusicTest, ColourWrapsTheText) {
  EXPECT_EQ(SoundMusicController::Color("shown"), "<color=#15AFFF>shown</color>");
}

}  // namespace
}  // namespace Bomsel::StoryTests
