/*
 * Checks where interface elements land on the screen and which one a tap at a given point hits.
 * Each test builds canvases and boxes at exact pixels through the fixture, then compares
 * ScreenRectOf with a worked-out rectangle, or the name of the object RaycastUI returns with the
 * expected one. Canvases compete by sorting order, and elements inside a canvas by their place in
 * the hierarchy. Most hit tests change one property of a working scene and ask again at the same
 * point, so the change alone explains the new answer.
 */
#include "engine/ui/ui_raycast.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/screen_rect.h"
#include "tests/engine/ui/ui_fixture.h"

namespace engine::testing {
namespace {

// A miss becomes text, so hits and misses compare as strings and a failure prints object names
// rather than addresses. Box names must differ within a test for the answer to be clear.
std::string NameOf(const GameObject* object) {
  return object ? object->name() : "(nothing)";
}

std::string HitAt(Vector2 point) {
  return NameOf(RaycastUI(point));
}

TEST_F(UiInputTest, ElementsArePlacedByAnchorsPivotAndOffsetsInsideTheirParents) {
  GameObject* canvas = MakeCanvas("Canvas");
  canvas->rectTransform()->sizeDelta = {10, 10};  // a root canvas covers the screen anyway
  EXPECT_EQ(ScreenRectOf(*canvas->rectTransform()), (Rect{0, 0, 1920, 1080}));

  // The anchor is the middle of the screen, (960, 540), and the offset moves the pivot to (970,
  // 520). With the pivot in the box's own middle, half of 100 by 60 comes off: 970 - 50 = 920 and
  // 520 - 30 = 490.
  RectTransform* centred = MakeBox(canvas, "Centred", {})->rectTransform();
  centred->anchorMin = centred->anchorMax = centred->pivot = {0.5f, 0.5f};
  centred->anchoredPosition = {10, -20};
  centred->sizeDelta = {100, 60};
  EXPECT_EQ(ScreenRectOf(*centred), (Rect{920, 490, 100, 60}));

  // With the anchors on opposite corners, sizeDelta is added to the parent's size: 1920 - 40 =
  // 1880 and 1080 - 20 = 1060. The central pivot splits the difference evenly, leaving 20 pixels
  // at each side and 10 above and below.
  RectTransform* inset = MakeBox(canvas, "Inset", {})->rectTransform();
  inset->anchorMin = {0, 0};
  inset->anchorMax = {1, 1};
  inset->pivot = {0.5f, 0.5f};
  inset->anchoredPosition = {0, 0};
  inset->sizeDelta = {-40, -20};
  EXPECT_EQ(ScreenRectOf(*inset), (Rect{20, 10, 1880, 1060}));

  // The panel's upper right corner is (500, 300), so the offset puts the pivot at (490, 290). The
  // pivot is the box's own upper right corner, hence 490 - 50 = 440 and 290 - 30 = 260.
  GameObject* panel = MakeBox(canvas, "Panel", {100, 100, 400, 200});
  RectTransform* corner = MakeBox(panel, "Corner", {})->rectTransform();
  corner->anchorMin = corner->anchorMax = corner->pivot = {1, 1};
  corner->anchoredPosition = {-10, -10};
  corner->sizeDelta = {50, 30};
  EXPECT_EQ(ScreenRectOf(*corner), (Rect{440, 260, 50, 30}));

  // A nested canvas is an element of its parent, not a second screen.
  GameObject* nested = MakeBox(panel, "Nested", {0, 0, 40, 40});
  nested->AddComponent<Canvas>();
  EXPECT_EQ(ScreenRectOf(*nested->rectTransform()), (Rect{100, 100, 40, 40}));
}

TEST_F(UiInputTest, RootCanvasFollowsTheScreenSize) {
  engine_.device().screen_width = 800;
  engine_.device().screen_height = 600;
  GameObject* canvas = MakeCanvas("Canvas");
  RectTransform* half = MakeBox(canvas, "Half", {})->rectTransform();
  // The anchors span x from 0.5 * 800 = 400 to 800 and the full height. A zero sizeDelta adds
  // nothing to that span, so the box is exactly the right half.
  half->anchorMin = {0.5f, 0};
  half->anchorMax = {1, 1};
  half->sizeDelta = Vector2{};

  EXPECT_EQ(ScreenRectOf(*half), (Rect{400, 0, 400, 600}));
  // The two points lie one pixel either side of the left edge at x = 400.
  EXPECT_EQ(HitAt({401, 599}), "Half");
  EXPECT_EQ(HitAt({399, 300}), "(nothing)");
}

TEST_F(UiInputTest, HigherSortingOrderWinsAndOnATieTheLaterCanvas) {
  // The canvas with the higher order is made first, so creation order alone cannot explain its win
  // over the lower one.
  MakeBox(MakeCanvas("High", 5), "InHigh", {0, 0, 1920, 1080});
  MakeBox(MakeCanvas("Low", 0), "InLow", {0, 0, 1920, 1080});
  GameObject* tie = MakeCanvas("Tie", 5);
  MakeBox(tie, "InTie", {0, 0, 100, 100});

  EXPECT_EQ(HitAt({50, 50}), "InTie");
  EXPECT_EQ(HitAt({500, 500}), "InHigh") << "a canvas with nothing under the point lets it on";
  // At -1 the canvas falls below both others, so the same point now goes to the one with order 5.
  tie->GetComponent<Canvas>()->sortingOrder = -1;
  EXPECT_EQ(HitAt({50, 50}), "InHigh");
}

// Drawing order here is First, FirstChild, Second: a child comes after its parent, and a later
// sibling after the whole earlier branch. The last one drawn that contains the point wins. First
// and Second overlap from 50 to 100 on both axes, which is why (75, 75) tells them apart.
TEST_F(UiInputTest, LaterSiblingsAndChildrenDrawOnTop) {
  GameObject* canvas = MakeCanvas("Canvas");
  GameObject* first = MakeBox(canvas, "First", {0, 0, 100, 100});
  MakeBox(first, "FirstChild", {0, 0, 20, 20});
  GameObject* second = MakeBox(canvas, "Second", {50, 50, 100, 100});

  EXPECT_EQ(HitAt({75, 75}), "Second");
  EXPECT_EQ(HitAt({10, 10}), "FirstChild");
  EXPECT_EQ(HitAt({30, 30}), "First");
  EXPECT_EQ(HitAt({1000, 1000}), "(nothing)") << "the canvas itself has no graphic";

  // As first sibling, Second is drawn before First, so the overlap changes hands.
  second->transform().SetAsFirstSibling();
  EXPECT_EQ(HitAt({75, 75}), "First");
}

// A top element over a bottom one, and each way the top one stops taking the tap at (150, 150):
// the tap then reaches the bottom one.
struct PassThrough {
  const char* name;
  // Applies one change to the finished scene. It gets the canvas, the group and the element, since
  // a tap can be let through at each of these levels.
  void (*make)(GameObject& top_canvas, GameObject& group, GameObject& top);
  // GoogleTest finds this by argument-dependent lookup and prints the case's name instead of the
  // struct's raw bytes.
  friend void PrintTo(const PassThrough& c, std::ostream* out) { *out << c.name; }
};

class PassThroughTest : public UiInputTest, public ::testing::WithParamInterface<PassThrough> {};

TEST_P(PassThroughTest, TapReachesTheElementBeneath) {
  MakeBox(MakeCanvas("BottomCanvas", 0), "Bottom", {0, 0, 1920, 1080});
  GameObject* top_canvas = MakeCanvas("TopCanvas", 1);
  GameObject* group = MakeBox(top_canvas, "Group", {0, 0, 1920, 1080});
  // The group covers the whole screen, so its own image would catch the tap once Top stops taking
  // it, and Bottom would not be reached.
  group->GetComponent<Image>()->raycastTarget = false;
  GameObject* top = MakeBox(group, "Top", {100, 100, 100, 100});
  // Proves that Top takes the tap before the change. Without this, a scene built wrongly could
  // give Bottom from the start and pass every case.
  ASSERT_EQ(HitAt({150, 150}), "Top");

  GetParam().make(*top_canvas, *group, *top);

  EXPECT_EQ(HitAt({150, 150}), "Bottom");
}

// Lambdas that capture nothing convert to the plain function pointer in the struct. The last
// argument names each test after its case, so names must be unique and made of characters valid in
// a test name.
INSTANTIATE_TEST_SUITE_P(
    Ui, PassThroughTest,
    ::testing::Values(PassThrough{"TopInactive", [](GameObject&, GameObject&,
                                                    GameObject& t) { t.SetActive(false); }},
                      PassThrough{"ParentInactive", [](GameObject&, GameObject& g,
                                                       GameObject&) { g.SetActive(false); }},
                      PassThrough{"GraphicDisabled",
                                  [](GameObject&, GameObject&, GameObject& t) {
                                    t.GetComponent<Image>()->set_enabled(false);
                                  }},
                      PassThrough{"NotARaycastTarget",
                                  [](GameObject&, GameObject&, GameObject& t) {
                                    t.GetComponent<Image>()->raycastTarget = false;
                                  }},
                      PassThrough{"GroupLetsTapsThrough",
                                  [](GameObject&, GameObject& g, GameObject&) {
                                    g.AddComponent<CanvasGroup>()->blocksRaycasts = false;
                                  }},
                      PassThrough{"GroupOnTheCanvasLetsTapsThrough",
                                  [](GameObject& c, GameObject&, GameObject&) {
                                    // The setting reaches Top through two levels, from the canvas
                                    // past the group.
                                    c.AddComponent<CanvasGroup>()->blocksRaycasts = false;
                                  }},
                      PassThrough{"MaskClipsOutsideItsRectangle",
                                  [](GameObject&, GameObject& g, GameObject&) {
                                    // The group now covers 0 to 120 on both axes while Top still
                                    // covers 100 to 200. The point (150, 150) is inside Top but
                                    // outside the mask.
                                    g.rectTransform()->sizeDelta = {120, 120};
                                    g.AddComponent<Mask>();
                                  }},
                      PassThrough{"CanvasDisabled",
                                  [](GameObject& c, GameObject&, GameObject&) {
                                    c.GetComponent<Canvas>()->set_enabled(false);
                                  }},
                      PassThrough{"RaycasterDisabled",
                                  [](GameObject& c, GameObject&, GameObject&) {
                                    c.GetComponent<GraphicRaycaster>()->set_enabled(false);
                                  }},
                      PassThrough{"WorldSpaceCanvas",
                                  [](GameObject& c, GameObject&, GameObject&) {
                                    c.GetComponent<Canvas>()->renderMode = RenderMode::WorldSpace;
                                  }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(UiInputTest, BlockingGroupsAndMasksThatDoNotApplyKeepTheHit) {
  GameObject* canvas = MakeCanvas("Canvas");
  GameObject* group = MakeBox(canvas, "Group", {100, 100, 200, 200});
  group->GetComponent<Image>()->raycastTarget = false;
  MakeBox(group, "Top", {0, 0, 100, 100});
  // A disabled group has no say, so its false setting must not let the tap through, even next to
  // an enabled group on the same object.
  auto* open_group = group->AddComponent<CanvasGroup>();
  open_group->blocksRaycasts = false;
  open_group->set_enabled(false);
  group->AddComponent<CanvasGroup>();  // blocks, as groups do by default
  // The mask covers 100 to 300 on both axes, so it contains the point and clips nothing there.
  group->AddComponent<Mask>();

  EXPECT_EQ(HitAt({150, 150}), "Top");
}

// Each tap sees the canvases as they are now: made, destroyed or taken off since the last one.
TEST_F(UiInputTest, CanvasesThatComeAndGoAreTriedAtOnce) {
  MakeBox(MakeCanvas("Low", 0), "InLow", {0, 0, 1920, 1080});
  EXPECT_EQ(HitAt({50, 50}), "InLow");

  GameObject* high = MakeCanvas("High", 5);
  MakeBox(high, "InHigh", {0, 0, 100, 100});
  EXPECT_EQ(HitAt({50, 50}), "InHigh");

  // Only an object's first canvas counts: a second one with a higher order changes nothing.
  GameObject* plain = MakeCanvas("Plain", 1);
  // If this order counted, 9 would beat the 5 of High and the tap would land on InPlain.
  plain->AddComponent<Canvas>()->sortingOrder = 9;
  MakeBox(plain, "InPlain", {0, 0, 100, 100});
  EXPECT_EQ(HitAt({50, 50}), "InHigh");

  // Only the component goes. The object, its raycaster and its box remain, yet the next canvas in
  // order, 1, takes the tap.
  DestroyImmediate(high->GetComponent<Canvas>());
  EXPECT_EQ(HitAt({50, 50}), "InPlain") << "an object whose canvas was taken off takes no taps";
  DestroyImmediate(plain);
  EXPECT_EQ(HitAt({50, 50}), "InLow");
}

TEST_F(UiInputTest, NestedCanvasWithItsOwnSortingIsTriedOnItsOwn) {
  GameObject* low = MakeCanvas("Low", 0);
  GameObject* nested = MakeBox(low, "Nested", {0, 0, 1920, 1080});
  // With the nested box's own image out of play, a hit on this canvas can only be InNested.
  nested->GetComponent<Image>()->raycastTarget = false;
  auto* nested_canvas = nested->AddComponent<Canvas>();
  nested_canvas->sortingOrder = 10;
  nested->AddComponent<GraphicRaycaster>();
  MakeBox(nested, "InNested", {0, 0, 100, 100});
  MakeBox(MakeCanvas("Middle", 5), "InMiddle", {0, 0, 1920, 1080});

  EXPECT_EQ(HitAt({50, 50}), "InMiddle") << "without its own sorting it draws with its parent";
  // Its order of 10 counts only from here on, and now beats Middle's 5. Before, the box was drawn
  // with Low at 0.
  nested_canvas->overrideSorting = true;
  EXPECT_EQ(HitAt({50, 50}), "InNested");
}

// More canvases with their own sorting than the raycast notes at once: each is still tried on its
// own, beneath the canvas between, and one whose sorting is turned off draws with its parent above.
TEST_F(UiInputTest, EachOfManyNestedCanvasesWithTheirOwnSortingIsTriedOnItsOwn) {
  constexpr int kNested = 10;
  GameObject* high = MakeCanvas("High", 20);
  std::vector<Canvas*> nested_canvases;
  for (int i = 0; i < kNested; ++i) {
    // The boxes stand side by side, box i covering x from 100 * i to 100 * i + 100, so each nested
    // canvas has a point of its own to probe.
    GameObject* nested = MakeBox(high, "Nested" + std::to_string(i), {100.0f * i, 0, 100, 100});
    nested->GetComponent<Image>()->raycastTarget = false;
    auto* canvas = nested->AddComponent<Canvas>();
    // Order 0 lies below Middle at 5, while the parent at 20 lies above it. The answer thus shows
    // which of the two orders was used.
    canvas->sortingOrder = 0;
    nested->AddComponent<GraphicRaycaster>();
    MakeBox(nested, "In" + std::to_string(i), {0, 0, 100, 100});
    nested_canvases.push_back(canvas);
  }
  MakeBox(MakeCanvas("Middle", 5), "InMiddle", {0, 0, 1920, 1080});

  // The first round sorts all ten on their own, so InMiddle wins everywhere. The second keeps only
  // boxes 0 to 2 that way: at x = 250 the tap still hits InMiddle, but at x = 350 box 3 is back
  // with its parent and In3 wins.
  for (int count : {kNested, 3}) {
    for (int i = 0; i < kNested; ++i)
      nested_canvases[i]->overrideSorting = i < count;
    for (int i = 0; i < kNested; ++i) {
      EXPECT_EQ(HitAt({100.0f * i + 50, 50}), i < count ? "InMiddle" : "In" + std::to_string(i))
          << count << " sorting on their own, at the " << i << "th";
    }
  }
}

}  // namespace
}  // namespace engine::testing
