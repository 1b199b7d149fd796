// Clips that fade: the opacity curve's values between and beyond its keys, the animator setting
// its object's sprites through states and transitions, and the record's checks.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/animation/animator.h"
#include "engine/io/animator_controller_reader.h"
#include "engine/log.h"
#include "engine/objects/clone.h"
#include "engine/objects/game_object.h"
#include "engine/objects/sprite_renderer.h"
#include "tests/support/animator_controllers.h"
#include "tests/support/engine_fixture.h"

namespace engine::testing {
namespace {

// One reading of the curve: opacity is what the clip must give at time, in seconds, with or
// without looping. The label only goes into the failure message.
struct CurveCase {
  const char* label;
  bool loop;
  double time;
  float opacity;
};

class OpacityCurve : public ::testing::TestWithParam<CurveCase> {};

TEST_P(OpacityCurve, IsStraightBetweenKeysHeldBeyondThemAndLoopsWithItsClip) {
  const CurveCase& c = GetParam();
  AnimationClip clip;
  clip.length = 1;
  clip.loop = c.loop;
  // The first key lies after 0 and the last before the clip's length of 1, so both ends have a
  // stretch where the nearest key's value holds. Between keys the value is linear: at 0.4, half
  // way from 0.2 to 0.6, it is 0.2 + 0.8 * 0.5 = 0.6. Looping takes 1.4 back to 0.4 and 7.7 to
  // 0.7, while without it 1.4 stays past the last key, at 0.4.
  clip.opacity = {{0.2, 0.2f}, {0.6, 1}, {0.8, 0.4f}};
  EXPECT_NEAR(clip.OpacityAt(c.time), c.opacity, 1e-5) << c.label;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, OpacityCurve,
    ::testing::Values(CurveCase{"before the first key", false, 0.1, 0.2f},
                      CurveCase{"on a key", false, 0.6, 1},
                      CurveCase{"half way up", false, 0.4, 0.6f},
                      CurveCase{"half way down", false, 0.7, 0.7f},
                      CurveCase{"after the last key", false, 0.9, 0.4f},
                      CurveCase{"a finished clip stays at its end", false, 1.4, 0.4f},
                      CurveCase{"a looping clip starts again", true, 1.4, 0.6f},
                      CurveCase{"many loops on", true, 7.7, 0.7f}),
    [](const ::testing::TestParamInfo<CurveCase>& info) {
      // Test names may hold only letters, digits and underscores, so the index names the case, as
      // the labels have spaces.
      return "Case" + std::to_string(info.index);
    });

// Off's single key holds 0 throughout. Glow begins and ends at 0.2, so its loop has no jump. Still
// has no curve and no transition leads to it, so a test gets there by Play.
constexpr const char* kGlow = R"({
  "parameters": [{"name": "bloom", "type": "bool"}],
  "clips": {"off": {"length": 1, "opacity": [[0, 0]]},
            "glow": {"length": 1, "loop": true, "opacity": [[0, 0.2], [0.5, 1], [1, 0.2]]},
            "still": {"length": 1}},
  "layers": [{"name": "Base Layer", "default": "Off", "states": [
    {"name": "Off", "clip": "off",
     "transitions": [{"to": "Glow", "conditions": [{"parameter": "bloom"}], "duration": 0.4}]},
    {"name": "Glow", "clip": "glow"},
    {"name": "Still", "clip": "still"}]}]
})";

class AnimatedOpacity : public EngineTest {
 protected:
  AnimatedOpacity() {
    AddController("Glow", kGlow);
    GameObject* go = GameObject::Create("EntityBloom");
    sprite_ = go->AddComponent<SpriteRenderer>();
    // The alpha of 0.5 differs from Off's 0, so a write by the animator shows, and the blue of 0.6
    // shows whether the other channels are left alone.
    sprite_->color = {1, 1, 0.6f, 0.5f};
    second_ = go->AddComponent<SpriteRenderer>();
    animator_ = go->AddComponent<Animator>();
    animator_->SetController("Glow");
  }

  SpriteRenderer* sprite_ = nullptr;
  SpriteRenderer* second_ = nullptr;
  Animator* animator_ = nullptr;
};

TEST_F(AnimatedOpacity, TheStatesCurveSetsEverySpriteOfItsObjectAndATransitionBlends) {
  Tick();
  EXPECT_EQ(sprite_->color.a, 0) << "off hides the glow";
  EXPECT_EQ(second_->color.a, 0);
  EXPECT_FLOAT_EQ(sprite_->color.b, 0.6f) << "only the opacity is the curve's";
  animator_->SetBool("bloom", true);
  Tick();  // the transition starts: Glow at 0, blended in over 0.4 s
  Tick(2);
  // Glow 0.2 s in: 0.2 + 0.8 * 0.4 = 0.52, blended half way from Off's 0.
  EXPECT_NEAR(sprite_->color.a, 0.26f, 1e-4);
  // At 0.4 s the blend has run its full length, and the curve gives 0.2 + 0.8 * 0.8 = 0.84. Any
  // share left to Off's 0 would pull this lower.
  Tick(2);
  EXPECT_EQ(animator_->currentStateName(), "Glow");
  EXPECT_NEAR(sprite_->color.a, 0.84f, 1e-4) << "0.4 s in, the glow alone";
  // Six more frames of 0.1 s bring Glow to 1 s, where the last key and the first agree on 0.2, so
  // rounding at the loop point cannot upset the check.
  Tick(6);
  EXPECT_NEAR(sprite_->color.a, 0.2f, 1e-4) << "a loop on, it starts dim again";
  EXPECT_NEAR(second_->color.a, 0.2f, 1e-4);
}

TEST_F(AnimatedOpacity, AClipWithoutACurveLeavesTheOpacityWhereItIs) {
  Tick();
  ASSERT_EQ(sprite_->color.a, 0);
  animator_->Play("Still");
  // Set after Play and before the next frame, so a late write from Off's curve would put it back
  // to 0.
  sprite_->color.a = 0.7f;
  Tick(3);
  EXPECT_FLOAT_EQ(sprite_->color.a, 0.7f);
}

// The sprites an animator sets are the ones on its object as the phase runs: one added, one
// destroyed and one added in its place between two phases (the object keeps its count of
// components), and a clone's animator sets the clone's sprites, never the original's.
TEST_F(AnimatedOpacity, TheSpritesSetFollowTheComponentsThatComeAndGoAndStayWithTheirObject) {
  Tick();
  ASSERT_EQ(second_->color.a, 0);
  GameObject& go = animator_->gameObject();
  auto* added = go.AddComponent<SpriteRenderer>();
  added->color.a = 0.5f;
  Tick();
  EXPECT_EQ(added->color.a, 0) << "a sprite added after the first phase";

  DestroyImmediate(second_);
  auto* in_its_place = go.AddComponent<SpriteRenderer>();
  // Every alpha is made nonzero again before the frame, so a 0 afterwards can only come from this
  // phase and not from an earlier one.
  in_its_place->color.a = 0.5f;
  sprite_->color.a = 0.5f;
  Tick();  // a write to the destroyed sprite would be caught by the address checks
  EXPECT_EQ(in_its_place->color.a, 0);
  EXPECT_EQ(sprite_->color.a, 0);

  sprite_->color.a = 0.9f;
  GameObject* copy = Instantiate(go);
  // Switched off only once the copy is made, so the clone's animator still runs. With the
  // original's held, any change to sprite_ in this frame would have come from the clone.
  animator_->set_enabled(false);
  Tick();
  EXPECT_FLOAT_EQ(sprite_->color.a, 0.9f) << "the original's animator is held";
  auto* copied = copy->GetComponent<SpriteRenderer>();
  ASSERT_NE(copied, sprite_);
  EXPECT_EQ(copied->color.a, 0) << "the clone's animator sets the clone's sprites";
}

TEST(OpacityRecord, KeysOutsideTheirClipAreLeftOutAndValuesOutsideZeroToOneRefuseTheRecord) {
  // Puts the given opacity JSON into an otherwise valid record with one clip and one state, so a
  // refusal is down to the opacity alone.
  const auto read = [](const char* opacity) {
    return ReadAnimatorController(nlohmann::json::parse(
        std::string(R"({"clips": {"c": {"length": 1, "opacity": )") + opacity +
        R"(}}, "layers": [{"states": [{"name": "A", "clip": "c"}]}]})"));
  };
  EXPECT_FALSE(read("[[0, 1.5]]"));
  EXPECT_FALSE(read("[[0, -0.1]]"));
  EXPECT_FALSE(read("[0.5]"));
  EXPECT_FALSE(read("[[0, \"half\"]]"));

  // Out of order, and with a key at 2 s in a clip of 1 s. Reading accepts both, unlike a value
  // outside 0 to 1.
  auto record = read("[[0.8, 1], [2, 0.5], [0.2, 0]]");
  ASSERT_TRUE(record);
  // Starts after the reading and before the linking, so the one message counted below is from
  // LinkController, for the key at 2 s.
  LogCapture capture;
  auto checked = LinkController(std::move(*record));
  ASSERT_TRUE(checked);
  const auto& keys = checked->clips[0].opacity;
  ASSERT_EQ(keys.size(), 2u);
  EXPECT_EQ(keys[0].time, 0.2) << "keys by time";
  EXPECT_EQ(keys[1].time, 0.8);
  EXPECT_EQ(capture.Count("opacity key"), 1);
}

}  // namespace
}  // namespace engine::testing
