/*
 * Checks two toolkit helpers that depend on the main camera: the pointer test, which finds the box
 * under a tap, and the fireworks effect. PointerWatch calls the pointer test in its Update and
 * keeps one answer a frame, so a test can compare a whole run of frames with a list. Taps are
 * queued before the tick that is to see them, at screen points worked out by the pointer fixture.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/story_templates.h"
#include "engine/input.h"
#include "engine/objects/game_object.h"
#include "engine/objects/lookup.h"
#include "engine/objects/particle_system.h"
#include "engine/physics/collider2d.h"
#include "story/toolkit/static_params.h"
#include "tests/story/pointer_fixture.h"

namespace Bomsel::StoryTests {
namespace {

// Notes, every frame, what the toolkit's pointer test answers.
class PointerWatch : public engine::Component {
 public:
  std::vector<std::string> seen;

 protected:
  void Update() override {
    const engine::Transform* hit = StaticParams::InputMethod();
    // The second call asks for "Door" by name, so " door" is added when the named form accepts the
    // hit as well. A hit on Handle is noted without it, which shows that the name filters.
    seen.push_back(hit ? hit->name() + (StaticParams::InputMethod("Door") ? " door" : "") : "-");
  }
};

class PointerAndFireworksTest : public PointerTest {
 protected:
  static void MakeBox(const char* name, engine::Vector2 at) {
    engine::GameObject* go = engine::GameObject::Create(name);
    go->transform().localPosition = {at.x, at.y, 0};
    go->AddComponent<engine::BoxCollider2D>();
  }
};

TEST_F(PointerAndFireworksTest, ThePointerTestAnswersOnlyInTheFrameThePointerGoesDown) {
  MakeBox("Door", {2, 0});
  MakeBox("Handle", {4, 0});
  auto* watch = engine::GameObject::Create("Watch")->AddComponent<PointerWatch>();
  Tick();
  engine::Input::Current().Tap(ScreenOf({2, 0.2f}));
  Tick(3);
  engine::Input::Current().Tap(ScreenOf({4, 0}));
  Tick(2);
  engine::Input::Current().Tap(ScreenOf({-3, 0}));
  Tick();
  // One entry a frame: one idle frame, three after the tap on Door, two after the tap on Handle
  // and one for the tap on empty space at x = -3.
  EXPECT_EQ(watch->seen,
            (std::vector<std::string>{"-", "Door door", "-", "-", "Handle", "-", "-"}));
}

TEST_F(PointerAndFireworksTest, WithoutAMainCameraThePointerHitsNothing) {
  MakeBox("Door", {0, 0});
  auto* watch = engine::GameObject::Create("Watch")->AddComponent<PointerWatch>();
  camera_->gameObject().tag = "Untagged";
  // This is the middle of the 1920 x 1080 screen, where the camera would show the door at the
  // origin, so the miss comes from the changed tag alone.
  engine::Input::Current().Tap({960, 540});
  Tick();
  EXPECT_EQ(watch->seen, (std::vector<std::string>{"-"}));
}

TEST_F(PointerAndFireworksTest, FireworksBurstAtTheScreensCentreWithTheirSoundAndEndThemselves) {
  content::RegisterStoryTemplates(engine().resources());
  AddClip("фейерверки", 0.5);
  StaticParams::PushEffectFireworks();
  EXPECT_NE(engine::GameObject::Find("[~SOUND]фейерверки"), nullptr);
  const std::vector<engine::ParticleSystem*> bursts =
      engine::FindObjectsOfType<engine::ParticleSystem>();
  ASSERT_EQ(bursts.size(), 1u);
  EXPECT_EQ(bursts[0]->transform().position(), (engine::Vector3{0, 0, 0}))
      << "10 units in front of the camera at -10";
  // 31 frames are 3.1 s, by which time the burst has to have removed itself.
  Tick(31);
  EXPECT_TRUE(engine::FindObjectsOfType<engine::ParticleSystem>().empty());
}

TEST_F(PointerAndFireworksTest, FireworksWithoutTheirTemplateSaySo) {
  // The templates are not registered here while the fixture's camera is present, so the message is
  // due to the template.
  StaticParams::PushEffectFireworks();
  EXPECT_TRUE(log.Contains(
      "StaticParams: fireworks need the \"EffectsFireworks\" template and a main camera"));
}

}  // namespace
}  // namespace Bomsel::StoryTests
