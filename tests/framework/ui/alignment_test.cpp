/*
 * Checks where an Alignment puts its object in the world for a given camera, screen size and set
 * of options. The fixture makes the main camera first, then Aligned builds an object whose place
 * and options are set inside the build callback, and ExpectAt compares the resulting position.
 * Placement is expected as soon as the build returns, unless awakeApply is off, when it comes with
 * the first frame. The later tests go the other way, turning a position back into relative
 * offsets.
 */
#include "framework/ui/alignment.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <utility>

#include "engine/objects/transform.h"
#include "tests/framework/ui/screen_fixture.h"

namespace Kelvo {
namespace {

using engine::Vector3;
using H = Alignment::hAlignment;
using V = Alignment::vAlignment;

// The main camera of these tests sits at (1, 2) on a 16:9 screen with size 5, so the visible
// world spans x from 1 - 80/9 to 1 + 80/9 and y from -3 to 7.
constexpr float kHalfWidth = 80.0f / 9;

// Depth is compared exactly because alignment works on x and y only, while those two go through
// division by the screen height and so get a small tolerance.
void ExpectAt(const engine::Transform& t, Vector3 expected) {
  EXPECT_NEAR(t.position().x, expected.x, 1e-4);
  EXPECT_NEAR(t.position().y, expected.y, 1e-4);
  EXPECT_EQ(t.position().z, expected.z) << "the object keeps its depth";
}

class AlignmentTest : public UiTests::ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    // The camera has to exist before an alignment is built, since the edges are worked out from
    // its position and size.
    camera_ = MainCamera({1, 2, -10});
  }
  // An alignment on an object at (3, 4, 7) with the settings of `configure`.
  Alignment* Aligned(const std::function<void(Alignment&)>& configure) {
    // Options belong in this callback: the tests read the position right after the build, so an
    // option set on the returned pointer would come too late for that first placement.
    return Build<Alignment>("Aligned", [&](Alignment& a) {
      a.transform().localPosition = {3, 4, 7};
      configure(a);
    });
  }

  engine::Camera* camera_ = nullptr;
};

// The offsets are world units when relative is false and factors when it is true. The name becomes
// part of the test name, so it must be unique and made of letters, digits or underscores.
struct AlignCase {
  std::string name;
  H h;
  V v;
  bool relative;
  float x_offset, y_offset;
  Vector3 expected;
  friend std::ostream& operator<<(std::ostream& os, const AlignCase& c) { return os << c.name; }
};

class AlignmentPlacesTest : public AlignmentTest,
                            public ::testing::WithParamInterface<AlignCase> {};

TEST_P(AlignmentPlacesTest, SnapsWhenCreated) {
  const AlignCase& c = GetParam();
  Alignment* a = Aligned([&](Alignment& a) {
    a.hAlign = c.h;
    a.vAlign = c.v;
    a.relative = c.relative;
    a.xOffset = c.x_offset;
    a.yOffset = c.y_offset;
  });
  ExpectAt(a->transform(), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Settings, AlignmentPlacesTest,
    ::testing::Values(
        AlignCase{"OneUnitInsideTheRightEdge",
                  H::right,
                  V::none,
                  false,
                  -1,
                  0,
                  {1 + kHalfWidth - 1, 4, 7}},
        AlignCase{"TopLeftWithOffsets",
                  H::left,
                  V::top,
                  false,
                  0.5f,
                  -0.5f,
                  {1 - kHalfWidth + 0.5f, 6.5f, 7}},
        AlignCase{"Centre", H::center, V::center, false, 0, 0, {1, 2, 7}},
        AlignCase{"BottomOnly", H::none, V::bottom, false, 0, 0, {3, -3, 7}},
        AlignCase{"NoneAddsTheOffsets", H::none, V::none, false, 2, -1, {5, 3, 7}},
        AlignCase{"RelativeCentreIsAFractionOfTheHalfScreen",
                  H::center,
                  V::center,
                  true,
                  0.5f,
                  -1,
                  {1 + kHalfWidth / 2, -3, 7}},
        AlignCase{"RelativeEdgeMultipliesTheEdge",
                  H::right,
                  V::bottom,
                  true,
                  0.5f,
                  2,
                  {(1 + kHalfWidth) / 2, -6, 7}},
        AlignCase{"RelativeNoneMultipliesThePosition", H::none, V::none, true, 2, 0.5f, {6, 2, 7}}),
    [](const auto& info) { return info.param.name; });

TEST_F(AlignmentTest, RightEdgeFollowsTheScreenWidth) {
  const std::pair<int, int> screens[] = {{2340, 1080}, {1920, 1080}, {1280, 1024}, {1080, 1920}};
  for (auto [w, h] : screens) {
    engine::Screen::SetResolution(w, h);
    Alignment* a = Aligned([](Alignment& a) {
      a.hAlign = H::right;
      a.vAlign = V::top;
      a.xOffset = -1;
      a.yOffset = -1;
    });
    const float half_width = 5.0f * static_cast<float>(w) / static_cast<float>(h);
    ExpectAt(a->transform(), {1 + half_width - 1, 6, 7});
  }
}

// The alignment is in world space even under a scaled parent. The world target (1, -3) becomes
// local ((1 - 10) / 2, (-3 - 10) / 2) = (-4.5, -6.5).
TEST_F(AlignmentTest, WorldPlaceOfAChildUnderAMovedParent) {
  engine::GameObject* parent = engine::GameObject::Create("Panel");
  parent->transform().localPosition = {10, 10, 0};
  parent->transform().localScale = {2, 2, 1};
  Alignment* a = Build<Alignment>("Child", [&](Alignment& a) {
    a.transform().SetParent(&parent->transform(), false);
    a.hAlign = H::center;
    a.vAlign = V::bottom;
  });
  ExpectAt(a->transform(), {1, -3, 0});
  EXPECT_NEAR(a->transform().localPosition.x, -4.5f, 1e-5);
  EXPECT_NEAR(a->transform().localPosition.y, -6.5f, 1e-5);
}

TEST_F(AlignmentTest, WithoutAwakeApplyItWaitsForTheFirstFrameThenActsOnce) {
  Alignment* a = Aligned([](Alignment& a) {
    a.awakeApply = false;
    a.hAlign = H::left;
  });
  ExpectAt(a->transform(), {3, 4, 7});
  Tick();
  ExpectAt(a->transform(), {1 - kHalfWidth, 4, 7});

  // Moving the object by hand after the first frame shows that the alignment does not pull it back
  // on later frames.
  a->transform().localPosition = {0, 0, 7};
  Tick(3);
  ExpectAt(a->transform(), {0, 0, 7});
}

TEST_F(AlignmentTest, WithoutACameraNothingMovesAndNothingIsReported) {
  engine::Destroy(&camera_->gameObject());
  Tick();
  Alignment* a = Aligned([](Alignment& a) { a.hAlign = H::right; });
  Tick();
  ExpectAt(a->transform(), {3, 4, 7});
  EXPECT_TRUE(log.Entries(engine::LogLevel::Exception).empty());
}

TEST_F(AlignmentTest, RelativePositionKeepsTheObjectsPlaceOnAnyScreen) {
  Alignment* a = Aligned([](Alignment& a) { a.hAlign = H::none; });
  // The inverse of a relative center placement: (5.444 - 1) / 8.889 = 0.5 across and (-0.5 - 2) /
  // 5 = -0.5 up.
  a->transform().localPosition = {1 + kHalfWidth / 2, -0.5f, 7};
  a->GetRelativePosition();
  EXPECT_EQ(a->hAlign, H::center);
  EXPECT_EQ(a->vAlign, V::center);
  EXPECT_NEAR(a->xOffset, 0.5f, 1e-5);
  EXPECT_NEAR(a->yOffset, -0.5f, 1e-5);
  EXPECT_FALSE(a->relative) << "left for the author to switch on";

  a->relative = true;
  // With the half width now 6.25, the same offset 0.5 gives x = 1 + 3.125 = 4.125. The half height
  // is still 5, so y does not change.
  engine::Screen::SetResolution(1280, 1024);
  a->SetAlignment();
  ExpectAt(a->transform(), {1 + 6.25f / 2, -0.5f, 7});
}

TEST_F(AlignmentTest, RelativePositionSkipsAnAxisWithoutExtent) {
  // Size 0 makes both half extents 0, and a fraction of them would need a division by zero, so the
  // offsets must keep their old values.
  camera_->orthographicSize = 0;
  Alignment* a = Aligned([](Alignment& a) {
    a.xOffset = 3;
    a.yOffset = 4;
  });
  a->GetRelativePosition();
  EXPECT_EQ(a->xOffset, 3);
  EXPECT_EQ(a->yOffset, 4);
}

}  // namespace
}  // namespace Kelvo
