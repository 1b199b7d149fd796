#include "scenes/scene11/scene11.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "engine/math/random.h"
#include "engine/objects/game_object.h"
#include "engine/time/time.h"
#include "scenes/scene11/mask_camera.h"
#include "story/sound/sound_effects_controller.h"
#include "story/sound/sound_track.h"
#include "tests/story/character_fixture.h"

namespace Bomsel::WipeTests {
namespace {

// The level's component with Tamsi and the mask, its script stopped, so its hints run alone.
class Scene11Test : public StoryTests::CharacterTest {
 protected:
  void SetUp() override {
    CharacterTest::SetUp();
    AddClip("kd-80", 2);
    AddClip("kd-81", 2);
    MakeCharacter("Tamsi", {0, 0});
    mask_ = engine::GameObject::Create("MaskCamera")->AddComponent<MaskCamera>();
  }
  Scene11* MakeLevel(int figures = 0) {
    engine::GameObject* object = engine::GameObject::Create("Scene11");
    object->SetActive(false);
    auto* level = object->AddComponent<Scene11>();
    for (int i = 0; i < figures; ++i)
      level->masFigures.emplace_back(engine::GameObject::Create("figure" + std::to_string(i)));
    object->SetActive(true);
    Tick();
    level->StopAllCoroutines();
    return level;
  }
  // The lines Tamsi begins within `frames` frames, each with the frame it began in, counted
  // from now.
  std::vector<std::pair<std::string, int>> LinesWithin(int frames) {
    std::vector<std::pair<std::string, int>> lines;
    const SoundTrack* last = nullptr;
    for (int i = 1; i <= frames; ++i) {
      Tick();
      const SoundTrack* now = SoundEffectsController::soundTrackNOW.get();
      if (now && now != last && !now->isDestroyed())
        lines.emplace_back(now->clip()->name(), i);
      last = now;
    }
    return lines;
  }

  MaskCamera* mask_ = nullptr;
};

using Lines = std::vector<std::pair<std::string, int>>;

TEST_F(Scene11Test, HintsComeEverySevenSecondsFromTheLaterOfTheWipeAndTheLastRelease) {
  Scene11* level = MakeLevel();
  level->RunHelper();
  EXPECT_EQ(LinesWithin(150), (Lines{{"kd-80", 70}, {"kd-81", 140}}));

  // A release of the finger 3 s in starts the period again: the hint comes at 10 s, not 7 s.
  level->RunHelper();
  Tick(28);
  engine().input().Tap({960, 540});  // down in the next frame, up in the one after: 3 s in
  EXPECT_EQ(LinesWithin(80), (Lines{{"kd-80", 72}}));
}

TEST_F(Scene11Test, HintsStillToComeAreDroppedOnceTheFigureIsUncovered) {
  Scene11* level = MakeLevel();
  level->RunHelper();
  Tick(50);
  mask_->isCleared = true;
  EXPECT_TRUE(LinesWithin(200).empty());
  // With the figure uncovered a release's restart ends at once.
  engine().input().Tap({960, 540});
  EXPECT_TRUE(LinesWithin(100).empty());
}

TEST_F(Scene11Test, TheFiguresOrderIsAPermutationDrawnFromTheRandomSource) {
  engine::Random::InitState(3);
  const std::vector<int> first = MakeLevel(4)->randomRaw;
  std::vector<int> sorted = first;
  std::sort(sorted.begin(), sorted.end());
  EXPECT_EQ(sorted, (std::vector<int>{0, 1, 2, 3}));
  engine::Random::InitState(3);
  EXPECT_EQ(MakeLevel(4)->randomRaw, first);
  bool another = false;
  for (uint32_t seed = 4; seed < 10 && !another; ++seed) {
    engine::Random::InitState(seed);
    another = MakeLevel(4)->randomRaw != first;
  }
  EXPECT_TRUE(another);
}

}  // namespace
}  // namespace Bomsel::WipeTests
