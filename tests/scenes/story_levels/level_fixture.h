// A test fixture for the story levels' scenes: the grouped-audio fixture's engine (10 frames a
// second, the packaged resources and voice clips, each voice line 2 s long) with the levels'
// layouts registered under their names, a seeded random source, taps on world points through
// the main camera, and the levels' static state put back after each test.
//
//   class LiftTest : public Bomsel::LevelTests::LevelTest {};
//   TEST_F(LiftTest, Climbs) {
//     Open("Scene3Lift");
//     TapAt("LiftButton_3");
//   }
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "content/scene3_layout.h"
#include "content/scene3_lift_layout.h"
#include "content/scene4_layout.h"
#include "content/scene5_layout.h"
#include "engine/camera.h"
#include "engine/input.h"
#include "engine/objects/game_object.h"
#include "engine/time/time.h"
#include "scenes/scene04/book_anim.h"
#include "scenes/scene05/scene5.h"
#include "scenes/scene05/scene5_door.h"
#include "story/camera/camera_controller.h"
#include "story/drag/drag_game.h"
#include "story/sound/sfx.h"
#include "story/sound/sound_effects_controller.h"
#include "tests/framework/audio/audio_fixture.h"

namespace Bomsel::LevelTests {

class LevelTest : public Kelvo::AudioTests::AudioTest {
 protected:
  void SetUp() override {
    options.random_seed = 7;
    AudioTest::SetUp();
    UsePackagedClips();
    engine::SceneManager& scenes = engine().scenes();
    scenes.Register("Scene3", 10, content::BuildScene3);
    scenes.Register("Scene3Lift", 11, content::BuildScene3Lift);
    scenes.Register("Scene4", 12, content::BuildScene4);
    scenes.Register("Scene4_End", 13, content::BuildScene4End);
    scenes.Register("Scene5", 14, content::BuildScene5);
  }

  // Loads the scene at once; its components wake, and start in the next frame.
  void Open(const char* scene) { engine().scenes().LoadNow(scene); }
  static int64_t Frame() { return engine::Time::frameCount(); }
  // Ticks until `holds` or `limit` frames have passed; the frames ticked.
  template <class Condition>
  int TickUntil(Condition holds, int limit = 600) {
    int frames = 0;
    while (!holds() && frames < limit) {
      Tick();
      ++frames;
    }
    return frames;
  }
  // A tap (down in the next frame) on a world point, as the main camera shows it.
  void TapAt(engine::Vector2 world) {
    const engine::Vector3 screen =
        engine::Camera::main()->WorldToScreenPoint({world.x, world.y, 0});
    engine().input().Tap({screen.x, screen.y});
  }
  void TapAt(const char* object) {
    const engine::Vector3 at = engine::GameObject::Find(object)->transform().position();
    TapAt(engine::Vector2{at.x, at.y});
  }
  // How many times a source began the clip so far.
  int Begun(const std::string& clip) { return engine().audio().clipHistory().TimesBegun(clip); }
};

}  // namespace Bomsel::LevelTests
