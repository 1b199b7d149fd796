// A test fixture for the diving board: the story fixture's engine (10 frames a second, test
// clips only, so lines without a clip are skipped) with a seeded random source, the story's
// templates and the level's layout loaded; helpers that play a turn up to a phase.
//
//   class JumpTest : public Bomsel::Scene10Tests::Scene10Test {};
//   TEST_F(JumpTest, Rises) {
//     PressPlay();                       // the first turn's tutorial
//     TickUntil([&] { return level_->currentGameType == Scene10_GameType::up; });
//   }
#pragma once

#include <gtest/gtest.h>

#include <functional>

#include "content/scene10_layout.h"
#include "content/story_templates.h"
#include "engine/engine.h"
#include "engine/objects/lookup.h"
#include "scenes/scene10/scene10.h"
#include "tests/story/story_fixture.h"

namespace Bomsel::Scene10Tests {

class Scene10Test : public StoryTests::StoryTest {
 protected:
  void SetUp() override {
    options.random_seed = 10;
    StoryTest::SetUp();
    content::RegisterStoryTemplates(engine().resources());
    engine().scenes().Register("Scene10", 2, content::BuildScene10);
    engine().scenes().LoadNow("Scene10");
    Tick();
    level_ = engine::FindObjectOfType<Scene10>();
    ASSERT_NE(level_, nullptr);
  }

  // Frames until `done` holds; fails after `limit` frames.
  void TickUntil(const std::function<bool()>& done, int limit = 2000) {
    for (int i = 0; i < limit && !done(); ++i)
      Tick();
    ASSERT_TRUE(done());
  }
  // Waits for the first turn's tutorial and presses its play button once it can be pressed.
  void PressPlay() {
    TickUntil([&] {
      return level_->ButtonPauseTutorial->gameObject().activeSelf() &&
             level_->ButtonPauseTutorial->interactable;
    });
    level_->ButtonPauseTutorial->onClick.Invoke();
  }
  bool In(Scene10_GameType phase) const { return level_->currentGameType == phase; }

  Scene10* level_ = nullptr;
};

}  // namespace Bomsel::Scene10Tests
