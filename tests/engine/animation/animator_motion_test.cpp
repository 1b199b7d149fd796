// Clips that move: position, scale, rotation and colour curves on the animator's object and its
// named children, world objects and user-interface elements alike, blended through transitions;
// root motion; and the record's forms and checks.
#include <gtest/gtest.h>

#include <cmath>
#include <nlohmann/json.hpp>
#include <numbers>
#include <string>

#include "engine/animation/animator.h"
#include "engine/io/animator_controller_reader.h"
#include "engine/log.h"
#include "engine/objects/game_object.h"
#include "engine/objects/sprite_renderer.h"
#include "engine/ui/graphic.h"
#include "tests/support/animator_controllers.h"
#include "tests/support/engine_fixture.h"

namespace engine::testing {
namespace {

// A chest: its own place and size, a lid that turns and a gem whose colour changes, and a
// transition of 0.2 s from shut to open.
constexpr const char* kChest = R"({
  "parameters": [{"name": "open", "type": "bool"}],
  "clips": {
    "shut": {"length": 1, "position": [[0, 1, 2]], "scale": [[0, 1, 1]],
             "children": [{"path": "Lid", "rotation": [[0, 0]]},
                          {"path": "Lid/Gem", "color": [[0, 0.2, 0.2, 0.2]]}]},
    "open": {"length": 0.4, "position": [[0, 1, 2], [0.4, 3, 4]],
             "scale": [[0, 1, 1], [0.4, 2, 3]],
             "children": [{"path": "Lid", "rotation": [[0, 0], [0.4, -80]]},
                          {"path": "Lid/Gem", "color": [[0, 0.2, 0.2, 0.2, 1], [0.4, 1, 0.6, 0.2, 0.5]]}]}
  },
  "layers": [{"name": "Base Layer", "default": "Shut", "states": [
    {"name": "Shut", "clip": "shut",
     "transitions": [{"to": "Open", "conditions": [{"parameter": "open"}], "duration": 0.2}]},
    {"name": "Open", "clip": "open"},
    {"name": "Empty"}]}]
})";

class AnimatedMotion : public EngineTest {
 protected:
  AnimatedMotion() {
    GameObject* chest = GameObject::Create("Chest");
    chest->transform().localPosition = Vector3{0, 0, -3};
    lid_ = GameObject::Create("Lid");
    lid_->transform().SetParent(&chest->transform(), false);
    gem_ = GameObject::Create("Gem");
    gem_->transform().SetParent(&lid_->transform(), false);
    gem_->transform().localPosition = Vector3{1, 0, 0};
    sprite_ = gem_->AddComponent<SpriteRenderer>();
    animator_ = chest->AddComponent<Animator>();
  }

  Vector3 Position() const { return animator_->transform().localPosition; }
  Vector3 Scale() const { return animator_->transform().localScale; }
  float Turn() const { return lid_->transform().localEulerAngles.get().z; }

  GameObject* lid_ = nullptr;
  GameObject* gem_ = nullptr;
  SpriteRenderer* sprite_ = nullptr;
  Animator* animator_ = nullptr;
};

TEST_F(AnimatedMotion, EachCurveSetsItsObjectOrChildAndATransitionBlendsThem) {
  AddController("Chest", kChest);
  animator_->SetController("Chest");
  Tick();
  EXPECT_FLOAT_EQ(Position().x, 1);
  EXPECT_FLOAT_EQ(Position().y, 2);
  EXPECT_FLOAT_EQ(Position().z, -3) << "two axes leave z alone";
  EXPECT_FLOAT_EQ(Turn(), 0);
  EXPECT_FLOAT_EQ(sprite_->color.r, 0.2f);
  EXPECT_FLOAT_EQ(sprite_->color.a, 1) << "three values leave the alpha alone";
  // Asked now, the gem's world place is kept with its parents' placement: the moves below must
  // renew it.
  EXPECT_FLOAT_EQ(gem_->transform().position().x, 2);

  animator_->SetBool("open", true);
  Tick();  // the transition starts: Open at 0
  Tick();  // Open 0.1 s in (a quarter of its way), half way through the blend
  ASSERT_TRUE(animator_->isInTransition());
  // Shut holds (1, 2); Open is at (1.5, 2.5): half way between them.
  EXPECT_NEAR(Position().x, 1.25f, 1e-4);
  EXPECT_NEAR(Position().y, 2.25f, 1e-4);
  EXPECT_NEAR(Turn(), -10, 1e-3) << "half of Open's -20";
  EXPECT_NEAR(Scale().y, 1.25f, 1e-4);
  Tick(3);  // Open 0.4 s in, alone
  EXPECT_EQ(animator_->currentStateName(), "Open");
  EXPECT_FLOAT_EQ(Position().x, 3);
  EXPECT_FLOAT_EQ(Position().z, -3);
  EXPECT_FLOAT_EQ(Scale().x, 2);
  EXPECT_FLOAT_EQ(Scale().y, 3);
  EXPECT_FLOAT_EQ(Turn(), -80);
  // The chest at (3, 4) scaled (2, 3), the lid turned -80 degrees, the gem a unit along it.
  const float turn = -80 * std::numbers::pi_v<float> / 180;
  EXPECT_NEAR(gem_->transform().position().x, 3 + 2 * std::cos(turn), 1e-4);
  EXPECT_NEAR(gem_->transform().position().y, 4 + 3 * std::sin(turn), 1e-4);
  EXPECT_FLOAT_EQ(sprite_->color.g, 0.6f);
  EXPECT_FLOAT_EQ(sprite_->color.a, 0.5f);

  // A state without curves leaves everything where the last one put it.
  animator_->Play("Empty");
  Tick(2);
  EXPECT_FLOAT_EQ(Position().x, 3);
  EXPECT_FLOAT_EQ(Turn(), -80);
}

TEST_F(AnimatedMotion, ACurveOfAMissingChildIsSaidOnceAndTheOthersStillPlay) {
  AddController("Chest", kChest);
  animator_->SetController("Chest");
  gem_->transform().SetParent(nullptr, false);
  LogCapture capture;
  Tick(3);
  EXPECT_EQ(capture.Count("missing child 'Lid/Gem'"), 1);
  EXPECT_FLOAT_EQ(Position().x, 1);
}

// A user-interface element moves by its anchored position, and its graphics take the colour.
TEST_F(AnimatedMotion, AUserInterfaceElementMovesByItsAnchoredPositionAndTakesTheColour) {
  AddController("Slide", R"({
    "clips": {"in": {"length": 0.2, "position": [[0, 300, -80], [0.2, -100, -80]],
                     "scale": [[0, 0.5, 0.5], [0.2, 1, 1]], "rotation": [[0, 45], [0.2, 0]],
                     "color": [[0, 1, 0, 0, 0], [0.2, 1, 1, 1, 1]]}},
    "layers": [{"states": [{"name": "In", "clip": "in"}]}]})");
  GameObject* panel = GameObject::Create("Menu", TransformKind::Rect);
  RectTransform* rect = panel->rectTransform();
  auto* image = panel->AddComponent<Image>();
  panel->AddComponent<Animator>()->SetController("Slide");
  Tick();  // half way in
  EXPECT_NEAR(rect->anchoredPosition.get().x, 100, 1e-3);
  EXPECT_FLOAT_EQ(rect->anchoredPosition.get().y, -80);
  EXPECT_FLOAT_EQ(rect->localPosition.get().x, 0) << "the anchored position, not the local one";
  EXPECT_NEAR(rect->localScale.get().x, 0.75f, 1e-5);
  EXPECT_NEAR(rect->localEulerAngles.get().z, 22.5f, 1e-4);
  EXPECT_NEAR(image->color.g, 0.5f, 1e-5);
  EXPECT_NEAR(image->color.a, 0.5f, 1e-5);
  Tick(2);
  EXPECT_FLOAT_EQ(rect->anchoredPosition.get().x, -100);
  EXPECT_FLOAT_EQ(image->color.a, 1);
}

constexpr const char* kWalker = R"({
  "clips": {"walk": {"length": 0.5, "loop": true, "position": [[0, 0, 0], [0.5, 1, 0.25]]},
            "stand": {"length": 1}},
  "layers": [{"states": [{"name": "Walk", "clip": "walk"}, {"name": "Stand", "clip": "stand"}]}]
})";

struct RootCase {
  const char* label;
  bool root_motion;
  float scale_x;
  float code_step;  // what code moves the walker along x in each frame as well
  float x_after_one_second;
};

class RootMotion : public AnimatedMotion, public ::testing::WithParamInterface<RootCase> {};

// Ten frames of 0.1 s: the walk runs 1 s, two loops of a unit each, from the walker's place
// at 5.
TEST_P(RootMotion, TheRootCurveMovesItsObjectByItsWayOrPlacesItWithoutRootMotion) {
  const RootCase& c = GetParam();
  AddController("Walker", kWalker);
  GameObject* walker = GameObject::Create("Walker");
  walker->transform().localPosition = Vector3{5, 0, 0};
  walker->transform().localScale = Vector3{c.scale_x, 1, 1};
  auto* animator = walker->AddComponent<Animator>();
  animator->applyRootMotion = c.root_motion;
  animator->SetController("Walker");
  for (int frame = 0; frame < 10; ++frame) {
    Tick();
    const Vector3 at = walker->transform().localPosition;
    walker->transform().localPosition = Vector3{at.x + c.code_step, at.y, at.z};
  }
  EXPECT_NEAR(walker->transform().localPosition.get().x, c.x_after_one_second, 1e-4) << c.label;
  // Standing still moves it no more.
  animator->Play("Stand");
  const float stood = walker->transform().localPosition.get().x;
  Tick(3);
  EXPECT_FLOAT_EQ(walker->transform().localPosition.get().x, stood) << c.label;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RootMotion,
    ::testing::Values(RootCase{"by its way", true, 1, 0, 7},
                      RootCase{"mirrored by a scale turned round", true, -1, 0, 3},
                      RootCase{"code's walk adds to it", true, 1, 0.1f, 8},
                      // Without root motion the curve places it (at the start of its third
                      // loop), and code's last step of the frame stands on top.
                      RootCase{"placed without root motion", false, 1, 0.1f, 0.1f}),
    [](const ::testing::TestParamInfo<RootCase>& info) {
      return "Case" + std::to_string(info.index);
    });

struct BadRecord {
  const char* clip;
  const char* error;
};

class MotionRecord : public ::testing::TestWithParam<BadRecord> {};

TEST_P(MotionRecord, AKeyOfAnotherFormOrOutOfRangeRefusesTheRecordWithItsPlace) {
  const BadRecord& c = GetParam();
  const auto read = ReadAnimatorController(
      nlohmann::json::parse(std::string(R"({"clips": {"c": )") + c.clip +
                            R"(}, "layers": [{"states": [{"name": "A", "clip": "c"}]}]})"));
  ASSERT_FALSE(read) << c.clip;
  EXPECT_NE(read.error().message.find(c.error), std::string::npos) << read.error().message;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MotionRecord,
    ::testing::Values(
        BadRecord{R"({"length": 1, "position": [[0, 1]]})",
                  "clips.c.position holds a key that is not a list of numbers [time, x, y]"},
        BadRecord{R"({"length": 1, "position": [[0, 1, 2, 3, 4]]})", "clips.c.position holds"},
        BadRecord{R"({"length": 1, "scale": [[0, 1, "2"]]})", "clips.c.scale holds a key"},
        BadRecord{R"({"length": 1, "rotation": [[0, 1, 2]]})", "[time, degrees]"},
        BadRecord{R"({"length": 1, "color": [[0, 1, 1]]})", "[time, r, g, b] or"},
        BadRecord{R"({"length": 1, "position": [[0, 1, 2], [1, 1, 2, 3]]})",
                  "holds keys of 2 and 3 values"},
        BadRecord{R"({"length": 1, "color": [[0, 1, 1, 1.5]]})",
                  "clips.c.color is 1.5, out of range 0 to 1"},
        BadRecord{R"({"length": 1, "position": [[0, 2e6, 0]]})", "out of range -1e+06 to 1e+06"},
        BadRecord{R"({"length": 1, "rotation": [[-1, 0]]})", "clips.c.rotation is -1"},
        BadRecord{R"({"length": 1, "rotation": {"0": 1}})", "clips.c.rotation is not a list"},
        BadRecord{R"({"length": 1, "children": [{"rotation": [[0, 1]]}]})",
                  "clips.c.children[0].path is missing"},
        BadRecord{R"({"length": 1, "children": [{"path": 3}]})",
                  "clips.c.children[0].path is not a text"}),
    [](const ::testing::TestParamInfo<BadRecord>& info) {
      return "Case" + std::to_string(info.index);
    });

TEST(MotionRecordCheck, KeysOutsideTheirClipAreLeftOutAndTheRestSortedByTime) {
  auto record = ReadAnimatorController(nlohmann::json::parse(R"({
    "clips": {"c": {"length": 1, "position": [[0.8, 1, 1], [2, 0, 0], [0.2, 0, 0]],
                    "children": [{"path": "Lid", "rotation": [[3, 10]]}]},
              "still": {"length": 1}},
    "layers": [{"states": [{"name": "A", "clip": "c"}]}]})"));
  ASSERT_TRUE(record) << record.error().message;
  LogCapture capture;
  auto checked = LinkController(std::move(*record));
  ASSERT_TRUE(checked);
  EXPECT_TRUE(checked->has_motion);
  const AnimationClip& clip = checked->clips[static_cast<size_t>(checked->FindClip("c"))];
  ASSERT_EQ(clip.motion.size(), 1u) << "the lid's curve, left without keys, goes";
  ASSERT_EQ(clip.motion[0].keys.size(), 2u);
  EXPECT_EQ(clip.motion[0].keys[0].time, 0.2);
  EXPECT_EQ(clip.motion[0].axes, 2);
  EXPECT_EQ(capture.Count("position key at 2 s lies outside the clip"), 1);
  EXPECT_EQ(capture.Count("rotation curve of 'Lid' key at 3 s"), 1);

  // A curve built in code with axes its kind has not is left out.
  AnimatorController built;
  built.name = "Built";
  AnimationClip turn;
  turn.name = "turn";
  turn.motion.push_back({"", CurveKind::Rotation, 3, {{0, {1, 2, 3, 0}}}});
  built.clips.push_back(turn);
  built.layers.push_back({"Base", "", {{"A", "turn"}}, {}});
  auto linked = LinkController(std::move(built));
  ASSERT_TRUE(linked);
  EXPECT_TRUE(linked->clips[0].motion.empty());
  EXPECT_FALSE(linked->has_motion);
  EXPECT_EQ(capture.Count("the rotation has 3 axes"), 1);
}

}  // namespace
}  // namespace engine::testing
