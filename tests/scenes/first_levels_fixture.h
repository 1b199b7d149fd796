// A test fixture for the first two levels' scenes: the story fixture's engine (10 frames a second,
// the services' templates) with the packaged voice clips, the packaged animators, the shop's
// coin templates, and the levels' layouts registered under their names, so a test opens a scene
// as the game does and plays it frame by frame.
//
//   class TaxiTest : public Bomsel::FirstLevelsTests::FirstLevelsTest {};
//   TEST_F(TaxiTest, Arrives) {
//     Open("Scene1_End");
//     TickUntil(3);
//   }
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "content/scene1_layout.h"
#include "content/scene2_layout.h"
#include "engine/audio/audio_clip.h"
#include "engine/objects/game_object.h"
#include "engine/time/time.h"
#include "framework/game/scene_loader.h"
#include "tests/story/story_fixture.h"

namespace Bomsel::FirstLevelsTests {

class FirstLevelsTest : public StoryTests::StoryTest {
 protected:
  void SetUp() override {
    StoryTest::SetUp();
    UsePackagedClips();
    content::RegisterShopTemplates(engine().resources());
    engine::SceneManager& scenes = engine().scenes();
    scenes.Register("MainMenu", 3, nullptr);
    scenes.Register("Scene1", 6, content::BuildScene1);
    scenes.Register("Scene1_End", 7, [](engine::Scene& s) { content::BuildScene1End(s); });
    scenes.Register("Scene2", 8, [](engine::Scene& s) { content::BuildScene2(s); });
    scenes.Register("Scene2_End", 9, content::BuildScene2End);
    scenes.Register("Scene3", 10, nullptr);
  }

  // Opens the scene at once; its objects start on the next frame, whose time counts from 0.
  void Open(const std::string& scene) {
    engine().scenes().LoadNow(scene);
    opened_at_ = engine::Time::time();
  }
  // Seconds of game time since the scene opened.
  double Since() const { return engine::Time::time() - opened_at_; }
  // Ticks until `seconds` have passed since the scene opened.
  void TickUntil(double seconds) {
    while (Since() < seconds - 1e-9)
      Tick();
  }
  int Begun(const std::string& clip) { return engine().audio().clipHistory().TimesBegun(clip); }
  static bool Switching() { return Kelvo::SceneLoader::IsLoadingLevel(); }
  static std::string Target() { return Kelvo::SceneLoader::GetTargetSceneName(); }
  static engine::GameObject* Named(const std::string& name) {
    return engine::GameObject::Find(name);
  }

 private:
  double opened_at_ = 0;
};

}  // namespace Bomsel::FirstLevelsTests
