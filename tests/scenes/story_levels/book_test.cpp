/*
 * Checks how the picture book's scene waits for the end of the book's animation before it shows a
 * puzzle, and how the puzzle then plays. OpenBook holds the book in a state that doesn't end, so
 * that a test can raise OnAnimEndedEvent itself and count the frames until the script reacts. The
 * event and the script meet in bookAnimPlaying: the event sets it to true and the script puts it
 * back to false once it has read it.
 */
#include <gtest/gtest.h>

#include "engine/animation/animator.h"
#include "engine/input.h"
#include "engine/objects/game_object.h"
#include "scenes/scene04/book_anim.h"
#include "scenes/scene04/scene4.h"
#include "story/toolkit/helpers.h"
#include "tests/scenes/story_levels/level_fixture.h"

namespace Bomsel::LevelTests {
namespace {

class BookTest : public LevelTest {
 protected:
  // The picture book with its book held open on the first spread, so no clip of its own ends.
  Scene4& OpenBook() {
    Open("Scene4");
    // The state is switched before the first tick; otherwise the opening clip would run and raise
    // an end of its own in the middle of a test.
    Helpers::Find<engine::Animator>("Book")->Play("book_puzzle_1");
    Tick();
    return *Helpers::Find<Scene4>("Scene4");
  }
  static bool PuzzleShown() { return Helpers::Find("Puzzle1")->activeSelf(); }
};

TEST_F(BookTest, AnEndBeforeTheScriptWaitsIsKeptUntilTheScriptReadsIt) {
  Scene4& scene = OpenBook();
  // The count starts after OpenBook's own tick. Three frames before the event and nine after it
  // make 12, which is 1.2 s at ten frames a second, so the early event neither shortens nor
  // lengthens the wait.
  const int64_t started = Frame();
  Tick(3);
  book_anim::OnAnimEndedEvent.Invoke(true);
  EXPECT_TRUE(scene.bookAnimPlaying);
  EXPECT_EQ(TickUntil(PuzzleShown), 9) << "shown as the 1.2 s fade-in wait ends";
  EXPECT_EQ(Frame() - started, 12);
  EXPECT_FALSE(scene.bookAnimPlaying) << "the script took note";
}

TEST_F(BookTest, WithoutTheBooksEndThePuzzleWaitsAndShowsInTheFrameTheEndComes) {
  Scene4& scene = OpenBook();
  // Fifty frames are 5 s, far beyond the 1.2 s wait, so only the missing end can be holding the
  // puzzle back.
  Tick(50);
  EXPECT_FALSE(PuzzleShown());
  book_anim::OnAnimEndedEvent.Invoke(false);  // the argument plays no part
  Tick();
  EXPECT_TRUE(PuzzleShown());
  EXPECT_FALSE(scene.bookAnimPlaying);
}

TEST_F(BookTest, TheBooksOwnOpeningClipShowsThePuzzleWithItsPageSound) {
  Open("Scene4");
  // At ten frames a second 1.45 s is 14.5 frames, so the clip ends in the fifteenth and the bound
  // leaves one more. If the puzzle didn't show, TickUntil would return its limit of 600.
  EXPECT_LE(TickUntil(PuzzleShown), 16) << "the opening clip ends at 1.45 s";
  EXPECT_TRUE(Helpers::Find("BookPages")->activeSelf()) << "Order showed it";
  EXPECT_EQ(Begun("открывает книги, дает деньги"), 1);
}

TEST_F(BookTest, ADisabledSceneNoLongerHearsTheBook) {
  Scene4& scene = OpenBook();
  scene.set_enabled(false);
  // An end raised while the scene is disabled is lost, not saved up: the flag stays false until
  // another one comes after enabling.
  book_anim::OnAnimEndedEvent.Invoke(true);
  EXPECT_FALSE(scene.bookAnimPlaying);
  scene.set_enabled(true);
  book_anim::OnAnimEndedEvent.Invoke(true);
  EXPECT_TRUE(scene.bookAnimPlaying);
}

TEST_F(BookTest, TheBookInstanceReadsAsNoneOnceTheBookIsGone) {
  OpenBook();
  ASSERT_TRUE(book_anim::instance);
  engine::Destroy(Helpers::Find("Book"));
  // The tick lets the destruction go through before the handle is read.
  Tick();
  EXPECT_FALSE(book_anim::instance);
  book_anim::OnAnimEndedEvent.Invoke(true);  // the scene still listens, the book is not needed
  EXPECT_TRUE(Helpers::Find<Scene4>("Scene4")->bookAnimPlaying);
}

TEST_F(BookTest, WithTapControlATappedPieceFliesToItsSlot) {
  // The choice is stored before the scene opens. The value reads the other way round from its key:
  // a stored 1 gives controlIsHard false, which is control by taps.
  prefs().SetInt("controlIsHard", 1);  // the younger age's choice
  Scene4& scene = OpenBook();
  book_anim::OnAnimEndedEvent.Invoke(true);
  TickUntil([&] { return scene.game; });
  EXPECT_FALSE(scene.controlIsHard);
  ASSERT_EQ(Begun("kd-11"), 1) << "the game starts with the line";

  TapAt("Piece1_3");
  Tick();
  EXPECT_EQ(scene.partsLeft, 5);
  EXPECT_EQ(Begun("Zvyk zaleta"), 1);
  // One line out of seven is the praise, so the counts are added up and the test doesn't depend on
  // which was drawn.
  int praise = 0;
  for (const char* line : {"kd-13", "kd-14", "kd-15", "kd-21", "kd-41", "kd-42", "kd-43"})
    praise += Begun(line);
  EXPECT_EQ(praise, 1) << "the praise cut the line";
  engine::Transform& piece = Helpers::Find("Piece1_3")->transform();
  const engine::Vector3 slot = Helpers::Find("Slot1_3")->transform().position();
  // TickUntil gives up silently after 600 frames, so it is the two checks below that report a
  // piece which hasn't arrived.
  TickUntil([&] { return (piece.position() - slot).magnitude() <= 0.005f; });
  EXPECT_NEAR(piece.position().x, slot.x, 0.01f);
  EXPECT_NEAR(piece.position().y, slot.y, 0.01f);
}

// The developer key Q sets the game running; with no piece left it finishes again at once.
class DeveloperKeyTest : public LevelTest, public ::testing::WithParamInterface<bool> {
 protected:
  void SetUp() override {
    // The option is set before the base SetUp, where the engine is set up, just as the level
    // fixture does with its random seed.
    options.development = GetParam();
    LevelTest::SetUp();
  }
};

TEST_P(DeveloperKeyTest, QFinishesAnEmptyGameOnlyInADevelopmentBuild) {
  Open("Scene4");
  Tick(2);
  engine().input().PressKey(engine::KeyCode::Q);
  Tick(2);
  const bool development = GetParam();
  EXPECT_EQ(log.Count("Finished!!"), development ? 1 : 0);
  EXPECT_EQ(Begun("kd-19"), development ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Builds, DeveloperKeyTest, ::testing::Bool());

}  // namespace
}  // namespace Bomsel::LevelTests
