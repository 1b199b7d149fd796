/*
 * Checks that CenterPivot moves an element's pivot to its middle while the drawn rectangle stays
 * put, and that MultiplyV2 multiplies vectors component by component. The first is tried with
 * several starting pivots, unscaled and then with a doubled and a mirrored axis.
 */
#include "framework/ui/rect_transform_utils.h"

#include <gtest/gtest.h>

#include "engine/objects/game_object.h"
#include "engine/ui/screen_rect.h"
#include "tests/framework/services/framework_fixture.h"

namespace Kelvo {
namespace {

using engine::Vector2;

struct Pivot {
  const char* name;
  Vector2 at;
  friend void PrintTo(const Pivot& p, std::ostream* out) { *out << p.name; }
};

class RectTransformUtilsTest : public ServiceTests::FrameworkTest,
                               public ::testing::WithParamInterface<Pivot> {
 protected:
  engine::RectTransform& Element(Vector2 pivot) {
    engine::RectTransform& rt =
        *engine::GameObject::Create("Panel", engine::TransformKind::Rect)->rectTransform();
    rt.pivot = pivot;
    rt.anchoredPosition = {10, 20};
    rt.sizeDelta = {100, 50};
    return rt;
  }
};

TEST_P(RectTransformUtilsTest, CenterPivotKeepsTheDrawnRectangle) {
  engine::RectTransform& rt = Element(GetParam().at);
  const engine::Rect drawn = engine::ScreenRectOf(rt);
  RectTransformUtils::CenterPivot(rt);
  EXPECT_EQ(rt.pivot, (Vector2{0.5f, 0.5f}));
  EXPECT_EQ(engine::ScreenRectOf(rt), drawn);
}

TEST_P(RectTransformUtilsTest, CenterPivotShiftsByTheScaledSize) {
  engine::RectTransform& rt = Element(GetParam().at);
  rt.localScale = {2, -1, 1};
  RectTransformUtils::CenterPivot(rt);
  const Vector2 p = GetParam().at;
  // The position makes up for the pivot's move, measured in scaled size. From the lower left, x
  // becomes 10 + 0.5 * 100 * 2 = 110 and y becomes 20 - 0.5 * 50 = -5, the sign turned by the
  // scale of -1.
  EXPECT_FLOAT_EQ(rt.anchoredPosition.x, 10 + (0.5f - p.x) * 100 * 2);
  EXPECT_FLOAT_EQ(rt.anchoredPosition.y, 20 - (0.5f - p.y) * 50);
}

INSTANTIATE_TEST_SUITE_P(Pivots, RectTransformUtilsTest,
                         ::testing::Values(Pivot{"LowerLeft", {0, 0}}, Pivot{"UpperRight", {1, 1}},
                                           Pivot{"Centre", {0.5f, 0.5f}},
                                           Pivot{"QuarterAcrossTop", {0.25f, 1}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(MultiplyV2Test, MultipliesComponentwiseFromOne) {
  // The product starts from one, so an empty list gives (1, 1) and leaves whatever it multiplies
  // unchanged.
  EXPECT_EQ(RectTransformUtils::MultiplyV2({}), (Vector2{1, 1}));
  EXPECT_EQ(RectTransformUtils::MultiplyV2({{3, -2}}), (Vector2{3, -2}));
  EXPECT_EQ(RectTransformUtils::MultiplyV2({{3, -2}, {0.5f, 4}, {2, 0}}), (Vector2{3, 0}));
}

}  // namespace
}  // namespace Kelvo
