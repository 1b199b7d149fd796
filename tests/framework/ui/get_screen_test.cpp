/*
 * Checks static helpers that pick a camera and work out from it the visible world rectangle and
 * the conversions between screen and world. The edges follow from the camera's position, a half
 * height of 5 and the aspect of the resolution. One group of tests covers which camera is picked
 * and what happens without one; the other repeats the same edge checks for several resolutions.
 */
#include "framework/ui/get_screen.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "engine/exception.h"
#include "tests/framework/ui/screen_fixture.h"

namespace Kelvo {
namespace {

using engine::Vector2;
using engine::Vector3;

class GetScreenTest : public UiTests::ScreenTest {};

TEST_F(GetScreenTest, FindCameraPrefersMainThenTheNameThenTheFirst) {
  // Having no camera is an ordinary result here, null, while the edge and conversion helpers throw
  // in that case.
  EXPECT_EQ(GetScreen::FindCamera(), nullptr);

  engine::Camera* first = MakeCamera("Overlay");
  EXPECT_EQ(GetScreen::FindCamera(), first);

  // The disabled camera is created before the enabled one of the same name, so a search by name
  // that ignored the enabled state would return the wrong one.
  engine::Camera* disabled_named = MakeCamera("Main Camera");
  disabled_named->set_enabled(false);
  engine::Camera* named = MakeCamera("Main Camera");
  EXPECT_EQ(GetScreen::FindCamera(), named) << "named \"Main Camera\", though untagged";

  // The tag wins although this camera was created last and another carries the name.
  engine::Camera* tagged = MakeCamera("Scene Camera", {0, 0, -10}, "MainCamera");
  EXPECT_EQ(GetScreen::FindCamera(), tagged);

  // Takes the two preferred cameras out in different ways, one by deactivating its object and one
  // by disabling the component. Both must count as absent, which leaves the first camera.
  tagged->gameObject().SetActive(false);
  named->set_enabled(false);
  EXPECT_EQ(GetScreen::FindCamera(), first);
}

// One resolution and the half width it should give. For 1920 by 1080 that is 5 * 1920 / 1080 = 80
// / 9, about 8.89.
struct EdgesCase {
  std::string name;
  int width, height;
  float half_width;  // 5 times width over height
  friend std::ostream& operator<<(std::ostream& os, const EdgesCase& c) { return os << c.name; }
};

class GetScreenEdgesTest : public UiTests::ScreenTest,
                           public ::testing::WithParamInterface<EdgesCase> {};

TEST_P(GetScreenEdgesTest, EdgesSurroundTheCameraByItsSizeAndAspect) {
  const EdgesCase& c = GetParam();
  engine::Screen::SetResolution(c.width, c.height);
  // The camera stands off the origin so that edges computed without its position would fail:
  // vertically they are -1 - 5 = -6 and -1 + 5 = 4.
  engine::Camera* camera = MainCamera({2, -1, -10});

  EXPECT_NEAR(GetScreen::left(), 2 - c.half_width, 1e-4);
  EXPECT_NEAR(GetScreen::right(), 2 + c.half_width, 1e-4);
  EXPECT_FLOAT_EQ(GetScreen::bottom(), -6);
  EXPECT_FLOAT_EQ(GetScreen::top(), 4);
  EXPECT_NEAR(GetScreen::width(), 2 * c.half_width, 1e-4);
  EXPECT_FLOAT_EQ(GetScreen::height(), 10);

  const Vector3 min = GetScreen::MinWorld(*camera);
  const Vector3 max = GetScreen::MaxWorld(*camera);
  // The corners keep the camera's own z of -10, not the z of the scene in front of it.
  EXPECT_EQ(min, (Vector3{GetScreen::left(), GetScreen::bottom(), -10}));
  EXPECT_EQ(max, (Vector3{GetScreen::right(), GetScreen::top(), -10}));

  // The conversions go through the same camera: the screen's corners are the edges.
  const Vector3 lower_left = GetScreen::ScreenToWorldPoint({0, 0, 10});
  EXPECT_NEAR(lower_left.x, min.x, 1e-4);
  EXPECT_NEAR(lower_left.y, min.y, 1e-4);
  const Vector2 upper_right = GetScreen::WorldToScreenPoint({max.x, max.y, 0});
  EXPECT_NEAR(upper_right.x, static_cast<float>(c.width), 1e-2);
  EXPECT_NEAR(upper_right.y, static_cast<float>(c.height), 1e-2);
}

// The visible height is 10 in every case and the width alone follows the aspect: 2340 by 1080
// gives a half width of 65 / 6, about 10.83, and the portrait screen 2.8125.
INSTANTIATE_TEST_SUITE_P(Screens, GetScreenEdgesTest,
                         ::testing::Values(EdgesCase{"Default16x9", 1920, 1080, 80.0f / 9},
                                           EdgesCase{"Wider2340x1080", 2340, 1080, 65.0f / 6},
                                           EdgesCase{"Narrower1280x1024", 1280, 1024, 6.25f},
                                           EdgesCase{"Portrait1080x1920", 1080, 1920, 2.8125f}),
                         [](const auto& info) { return info.param.name; });

// This test makes no camera, so there is nothing to measure from. Even height(), which does not
// depend on the camera's position, throws instead of returning a default.
TEST_F(GetScreenTest, EdgesWithoutACameraRaiseANullReference) {
  EXPECT_THROW(GetScreen::left(), engine::NullReferenceException);
  EXPECT_THROW(GetScreen::height(), engine::NullReferenceException);
  EXPECT_THROW(GetScreen::WorldToScreenPoint({}), engine::NullReferenceException);
}

}  // namespace
}  // namespace Kelvo
