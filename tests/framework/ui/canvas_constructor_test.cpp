/*
 * Checks the UI objects that CanvasConstructor's static builders make: canvases, placed boxes,
 * layout groups, texts, buttons, toggles, scrolling views and input fields. The fixture boots an
 * engine with one scene and builds a canvas, which then serves as parent for nearly everything
 * else. Most tests build an element and read back its name, parent, anchors and components. The
 * toggle and button tests also press the element and follow the callback, and the view tests
 * compute the laid-out geometry.
 */
#include "framework/ui/canvas_constructor.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/scroll_rect.h"

namespace Kelvo {
namespace {

using engine::Color;
using engine::RectTransform;
using engine::Vector2;

class CanvasConstructorTest : public ::testing::Test {
 protected:
  CanvasConstructorTest() {
    // The scene must be registered and booted before the canvas is made, because new canvases go
    // into the active scene.
    engine_.scenes().Register("Test", 0, nullptr);
    engine_.Boot("Test");
    CanvasConstructor::CreateCanvas("Canvas", engine::RenderMode::ScreenSpaceOverlay, canvas_);
  }

  using ToggleCalls = std::vector<std::pair<CanvasConstructor::ChangeToggle*, bool>>;
  // Logs the address of the record handed to the callback, so a test can tell whether it is the
  // very record stored on the toggle and not a copy.
  engine::Toggle* BuildToggle(bool isOn) {
    return CanvasConstructor::AddToggle(
        canvas_, "Sound", isOn,
        engine::Callback<void(CanvasConstructor::ChangeToggle&, bool)>::FromLambda(
            [this](CanvasConstructor::ChangeToggle& change, bool on) {
              toggle_calls_.emplace_back(&change, on);
            }));
  }

  // The record lives in a ToggleState component on the toggle's own object, so the reference is
  // good only while that object exists.
  static CanvasConstructor::ChangeToggle& ChangeOf(engine::Toggle* toggle) {
    return toggle->gameObject().GetComponent<CanvasConstructor::ToggleState>()->changeToggle;
  }

  static RectTransform* RectOf(const engine::Component* component) {
    return component->gameObject().rectTransform();
  }

  engine::Engine engine_;
  // Set by CreateCanvas through its reference parameter. The object belongs to the scene, so this
  // pointer must not outlive engine_.
  RectTransform* canvas_ = nullptr;
  ToggleCalls toggle_calls_;
};

// Both anchors on the parent's full area with no size offset: the element covers its parent.
void ExpectFillsParent(const RectTransform& rect) {
  EXPECT_EQ(rect.anchorMin, (Vector2{0, 0}));
  EXPECT_EQ(rect.anchorMax, (Vector2{1, 1}));
  EXPECT_EQ(rect.sizeDelta, (Vector2{0, 0}));
}

// Byte colours become fractions, for example 175 / 255 = 0.686, so the channels are compared with
// float tolerance instead of exactly.
void ExpectColor(Color actual, Color expected) {
  EXPECT_FLOAT_EQ(actual.r, expected.r);
  EXPECT_FLOAT_EQ(actual.g, expected.g);
  EXPECT_FLOAT_EQ(actual.b, expected.b);
  EXPECT_FLOAT_EQ(actual.a, expected.a);
}

// PrintTo makes a failing case show its name instead of raw bytes.
struct CanvasMode {
  const char* name;
  engine::RenderMode mode;
  friend void PrintTo(const CanvasMode& c, std::ostream* out) { *out << c.name; }
};

class CreateCanvasTest : public CanvasConstructorTest,
                         public ::testing::WithParamInterface<CanvasMode> {};

TEST_P(CreateCanvasTest, BuildsATopLevelScalingCanvasInTheGivenMode) {
  RectTransform* rect = nullptr;
  engine::Canvas* canvas = CanvasConstructor::CreateCanvas("Menu", GetParam().mode, rect);

  // An assertion that stops the test, since the lines below dereference rect. The same goes for
  // the scaler further down.
  ASSERT_NE(rect, nullptr);
  engine::GameObject& object = canvas->gameObject();
  EXPECT_EQ(object.name(), "Menu");
  EXPECT_EQ(rect, object.rectTransform());
  EXPECT_EQ(rect->parent(), nullptr);
  EXPECT_EQ(object.scene(), engine_.scenes().activeScene());
  EXPECT_EQ(canvas->renderMode, GetParam().mode);
  auto* scaler = object.GetComponent<engine::CanvasScaler>();
  ASSERT_NE(scaler, nullptr);
  EXPECT_EQ(scaler->uiScaleMode, engine::CanvasScaler::ScaleMode::ScaleWithScreenSize);
  EXPECT_EQ(scaler->screenMatchMode, engine::CanvasScaler::ScreenMatchMode::Expand);
  EXPECT_NE(object.GetComponent<engine::GraphicRaycaster>(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    CanvasConstructor, CreateCanvasTest,
    ::testing::Values(CanvasMode{"ScreenSpaceOverlay", engine::RenderMode::ScreenSpaceOverlay},
                      CanvasMode{"ScreenSpaceCamera", engine::RenderMode::ScreenSpaceCamera},
                      CanvasMode{"WorldSpace", engine::RenderMode::WorldSpace}),
    [](const auto& info) { return std::string(info.param.name); });

// The constructor itself creates the panel object, unlike the static builders, and keeps it in
// baseObject and baseTran.
TEST_F(CanvasConstructorTest, BasePanelStretchesOverTheCanvas) {
  CanvasConstructor panel("Panel", canvas_);

  ASSERT_TRUE(panel.baseObject);
  ASSERT_TRUE(panel.baseTran);
  EXPECT_EQ(panel.baseObject->name(), "Panel");
  EXPECT_EQ(panel.baseTran.get(), panel.baseObject->rectTransform());
  EXPECT_EQ(panel.baseTran->parent(), canvas_);
  ExpectFillsParent(*panel.baseTran);
}

// Every number is different so that swapped fields show up. The Vector4 splits into anchorMin
// (0.1, 0.2) and anchorMax (0.3, 0.4), and the Rect into anchoredPosition (5, 6) and sizeDelta
// (70, 80).
TEST_F(CanvasConstructorTest, AddObjectPutsEachPlacementValueInItsOwnField) {
  RectTransform* rect = nullptr;
  engine::GameObject* object =
      CanvasConstructor::AddObject("Box", canvas_, rect, engine::Vector4{0.1f, 0.2f, 0.3f, 0.4f},
                                   engine::Rect{5, 6, 70, 80}, 0.25f, 0.75f);

  EXPECT_EQ(object->name(), "Box");
  EXPECT_EQ(rect, object->rectTransform());
  EXPECT_EQ(rect->parent(), canvas_);
  EXPECT_EQ(rect->pivot, (Vector2{0.25f, 0.75f}));
  EXPECT_EQ(rect->anchorMin, (Vector2{0.1f, 0.2f}));
  EXPECT_EQ(rect->anchorMax, (Vector2{0.3f, 0.4f}));
  EXPECT_EQ(rect->anchoredPosition, (Vector2{5, 6}));
  EXPECT_EQ(rect->sizeDelta, (Vector2{70, 80}));

  // This overload takes neither a rect output nor pivot values, and the pivot falls back to the
  // middle.
  engine::GameObject* centred = CanvasConstructor::AddObject(
      "Centred", canvas_, engine::Vector4{0, 0, 1, 1}, engine::Rect{1, 2, 3, 4});
  EXPECT_EQ(centred->rectTransform()->pivot, (Vector2{0.5f, 0.5f}));
  EXPECT_EQ(centred->rectTransform()->sizeDelta, (Vector2{3, 4}));
}

// The parent is moved, scaled and turned so that the way of parenting matters. Keeping the world
// placement would give the child a local scale of 0.5 and a turn of -30 to cancel the parent; the
// child must start from plain local values instead.
TEST_F(CanvasConstructorTest, NewObjectsKeepTheirLocalPlacementUnderTheParent) {
  canvas_->localPosition = {300, 200, 0};
  canvas_->localScale = {2, 2, 1};
  canvas_->localEulerAngles = {0, 0, 30};

  RectTransform* rect = nullptr;
  CanvasConstructor::AddObject("Box", canvas_, rect);

  EXPECT_EQ(rect->localPosition, (engine::Vector3{0, 0, 0}));
  EXPECT_EQ(rect->localScale, (engine::Vector3{1, 1, 1}));
  EXPECT_EQ(rect->localEulerAngles, (engine::Vector3{0, 0, 0}));
}

// Holds the builder as a function pointer, so both directions run through the same test body. The
// name doubles as the expected object name and the test name.
struct LayoutCase {
  const char* name;
  RectTransform* (*build)(engine::Transform* parent);
  bool horizontal;
  friend void PrintTo(const LayoutCase& c, std::ostream* out) { *out << c.name; }
};

class LayoutTest : public CanvasConstructorTest,
                   public ::testing::WithParamInterface<LayoutCase> {};

TEST_P(LayoutTest, RowsAndColumnsAreSpacedAndPadded) {
  RectTransform* rect = GetParam().build(canvas_);

  engine::GameObject& object = rect->gameObject();
  EXPECT_EQ(object.name(), GetParam().name);
  EXPECT_EQ(rect->parent(), canvas_);
  // Both group types are looked up, so a builder that added the wrong one, or both, fails.
  EXPECT_EQ(object.GetComponent<engine::HorizontalLayoutGroup>() != nullptr, GetParam().horizontal);
  EXPECT_EQ(object.GetComponent<engine::VerticalLayoutGroup>() != nullptr, !GetParam().horizontal);
  // The lookup by base class finds either kind of group, which lets the spacing and padding checks
  // be shared.
  auto* group = object.GetComponent<engine::LayoutGroup>();
  ASSERT_NE(group, nullptr);
  EXPECT_EQ(group->spacing, 7);
  EXPECT_EQ(group->padding, (engine::RectOffset{3, 3, 3, 3}));
}

INSTANTIATE_TEST_SUITE_P(
    CanvasConstructor, LayoutTest,
    ::testing::Values(LayoutCase{"Horizontal", &CanvasConstructor::AddHorizontal, true},
                      LayoutCase{"Vertical", &CanvasConstructor::AddVertical, false}),
    [](const auto& info) { return std::string(info.param.name); });

// Fonts are compared by pointer: the two texts and defaultFont must refer to one font object, not
// merely to fonts with the same name.
TEST_F(CanvasConstructorTest, TextsShareTheBuiltInFontAndLook) {
  engine::Text* first = CanvasConstructor::AddText(canvas_, Vector2{0, 0}, Vector2{1, 1});
  engine::Text* second = CanvasConstructor::AddText(canvas_, Vector2{0, 0}, Vector2{1, 1});

  ASSERT_NE(first->font, nullptr);
  EXPECT_EQ(first->font->name, "Arial.ttf");
  EXPECT_EQ(first->font, second->font);
  EXPECT_EQ(first->font, CanvasConstructor::defaultFont);
  EXPECT_EQ(first->gameObject().name(), "Text");
  EXPECT_EQ(RectOf(first)->parent(), canvas_);
  EXPECT_TRUE(first->resizeTextForBestFit);
  EXPECT_EQ(first->color, Color::Black());
  EXPECT_EQ(first->alignment, engine::TextAnchor::MiddleCenter);
}

TEST_F(CanvasConstructorTest, TextBetweenAnchorsIsTallerByItsHeight) {
  engine::Text* filling =
      CanvasConstructor::AddText(canvas_, Vector2{0.1f, 0.2f}, Vector2{0.9f, 0.8f});
  // Both anchors sit at y 0.5, so the anchored area has no height and the whole height comes from
  // sizeDelta: 0 + 40 = 40. Without the last argument the text fills exactly the area between its
  // anchors.
  engine::Text* taller =
      CanvasConstructor::AddText(canvas_, Vector2{0, 0.5f}, Vector2{1, 0.5f}, 40);

  EXPECT_EQ(RectOf(filling)->anchorMin, (Vector2{0.1f, 0.2f}));
  EXPECT_EQ(RectOf(filling)->anchorMax, (Vector2{0.9f, 0.8f}));
  EXPECT_EQ(RectOf(filling)->sizeDelta, (Vector2{0, 0}));
  EXPECT_EQ(RectOf(filling)->anchoredPosition, (Vector2{0, 0}));
  EXPECT_EQ(RectOf(filling)->pivot, (Vector2{0.5f, 0.5f}));
  EXPECT_EQ(RectOf(taller)->sizeDelta, (Vector2{0, 40}));
}

TEST_F(CanvasConstructorTest, ButtonShowsItsLabelAndCallsOnClickWhenPressed) {
  int clicks = 0;
  engine::Button* button = CanvasConstructor::AddButton(
      canvas_, "Play", engine::Callback<void()>::FromLambda([&] { ++clicks; }));

  engine::GameObject& object = button->gameObject();
  EXPECT_EQ(object.name(), "Button");
  EXPECT_EQ(object.transform().parent(), canvas_);
  ExpectColor(object.GetComponent<engine::Image>()->color, Color::FromBytes(255, 255, 255, 175));
  // Stops the test if the caption is absent, because GetChild(0) follows.
  ASSERT_EQ(object.transform().childCount(), 1);
  auto* caption = object.transform().GetChild(0)->gameObject().GetComponent<engine::Text>();
  ASSERT_NE(caption, nullptr);
  EXPECT_EQ(caption->text, "Play");
  ExpectFillsParent(*RectOf(caption));

  button->Press();
  EXPECT_EQ(clicks, 1);
  // Press respects interactable, so the second press must leave the count at 1.
  button->interactable = false;
  button->Press();
  EXPECT_EQ(clicks, 1);
}

// What the flag of a toggle in each state looks like.
struct FlagLook {
  Vector2 anchorMin, anchorMax;
  Color color;
};
// An on toggle has its flag over the left half in green, an off one over the right half in red.
// The anchors alone place it, with no size offset.
const FlagLook kFlagOn{{0, 0}, {0.5f, 1}, Color::FromBytes(150, 220, 160, 255)};
const FlagLook kFlagOff{{0.5f, 0}, {1, 1}, Color::FromBytes(215, 160, 160, 255)};

// The ASSERT here leaves only this helper. It protects the dereference below but does not end the
// calling test.
void ExpectFlag(const CanvasConstructor::ChangeToggle& change, const FlagLook& look) {
  ASSERT_TRUE(change.background);
  const RectTransform& rect = *change.background->gameObject().rectTransform();
  EXPECT_EQ(rect.anchorMin, look.anchorMin);
  EXPECT_EQ(rect.anchorMax, look.anchorMax);
  EXPECT_EQ(rect.sizeDelta, (Vector2{0, 0}));
  ExpectColor(change.background->color, look.color);
}

TEST_F(CanvasConstructorTest, ToggleBuildsFlagAndCaptionWithoutTransition) {
  engine::Toggle* toggle = BuildToggle(true);

  engine::GameObject& object = toggle->gameObject();
  EXPECT_EQ(object.name(), "Toggle");
  EXPECT_EQ(object.transform().parent(), canvas_);
  ExpectColor(object.GetComponent<engine::Image>()->color, {0.8f, 0.8f, 0.8f, 1});
  EXPECT_EQ(toggle->transition, engine::Selectable::Transition::None);
  EXPECT_TRUE(toggle->isOn());

  CanvasConstructor::ChangeToggle& change = ChangeOf(toggle);
  ASSERT_TRUE(change.background);
  ASSERT_TRUE(change.label);
  EXPECT_EQ(change.background->gameObject().name(), "Flag");
  EXPECT_EQ(change.background->gameObject().transform().parent(), &object.transform());
  // The flag is the target graphic even though the transition is None, so its colour comes from
  // the toggle's state and not from hover or press tints.
  EXPECT_EQ(toggle->targetGraphic.get(), change.background.get());
  EXPECT_EQ(change.label->text, "Sound");
  EXPECT_EQ(change.label->gameObject().transform().parent(), &object.transform());
  ExpectFillsParent(*RectOf(change.label.get()));
  // The caption comes after the flag, so it is drawn over it.
  EXPECT_EQ(object.transform().GetChild(1), &change.label->gameObject().transform());
}

// Both states are built because each must set the flag's anchors and colour at once. Doing so by
// way of the change callback would leave entries in toggle_calls_.
TEST_F(CanvasConstructorTest, ToggleShowsItsInitialStateWithoutCallingOnChange) {
  engine::Toggle* on = BuildToggle(true);
  engine::Toggle* off = BuildToggle(false);

  ExpectFlag(ChangeOf(on), kFlagOn);
  ExpectFlag(ChangeOf(off), kFlagOff);
  EXPECT_FALSE(off->isOn());
  EXPECT_TRUE(toggle_calls_.empty());
}

TEST_F(CanvasConstructorTest, TogglePressMovesTheFlagAndCallsOnChange) {
  engine::Toggle* toggle = BuildToggle(true);
  // The address is taken before the frame and the presses, and the log must later contain this
  // same address, so the record may not be replaced or moved in between.
  CanvasConstructor::ChangeToggle* change = &ChangeOf(toggle);
  engine_.Tick(0.1);  // the record lives on after the build call and its frame

  // The toggle starts on, so the first press reports false and the second true. The flag is
  // checked after each one.
  toggle->Press();
  ExpectFlag(*change, kFlagOff);
  EXPECT_EQ(toggle_calls_, (ToggleCalls{{change, false}}));

  toggle->Press();
  ExpectFlag(*change, kFlagOn);
  EXPECT_EQ(toggle_calls_, (ToggleCalls{{change, false}, {change, true}}));
}

// An exception from the subscriber is not swallowed but travels out of Press. Since the toggle
// started off, the flag must show on afterwards.
TEST_F(CanvasConstructorTest, ToggleSubscriberFailureReachesThePress) {
  engine::Toggle* toggle = CanvasConstructor::AddToggle(
      canvas_, "Music", false,
      engine::Callback<void(CanvasConstructor::ChangeToggle&, bool)>::FromLambda(
          [](CanvasConstructor::ChangeToggle&, bool) { throw std::runtime_error("listener"); }));

  EXPECT_THROW(toggle->Press(), std::runtime_error);
  // The flag had already moved when the subscriber failed.
  ExpectFlag(ChangeOf(toggle), kFlagOn);
}

// The distance from the top edge of `rect` down to the top edge of its rectangle parent.
float GapBelowParentTop(const RectTransform& rect) {
  // Casting to a reference throws std::bad_cast when the parent is not a rectangle, which fails
  // the test instead of reading a wrong type.
  const auto& parent = dynamic_cast<const RectTransform&>(*rect.parent());
  const float parent_height = parent.size().y;
  const float anchor_bottom = rect.anchorMin.y * parent_height;
  const float anchor_top = rect.anchorMax.y * parent_height;
  // The pivot point sits between the anchor lines by the pivot fraction, then moves by
  // anchoredPosition. For a view 100 high and content 900 high with anchors and pivot at the top,
  // this gives 100, the top edge is 100 + 0 and the gap is 0. A middle pivot would put the top at
  // 100 + 450 = 550 and the gap at -450.
  const float pivot_y =
      anchor_bottom + (anchor_top - anchor_bottom) * rect.pivot.y + rect.anchoredPosition.y;
  const float top = pivot_y + (1 - rect.pivot.y) * rect.size().y;
  return parent_height - top;
}

class RectViewTest : public CanvasConstructorTest, public ::testing::WithParamInterface<float> {};

TEST_P(RectViewTest, ContentHangsFromTheTopOfTheView) {
  RectTransform* view = nullptr;
  RectTransform* content = CanvasConstructor::AddRectView(canvas_, 900, view);
  // Resized after the build, so the content has to follow through its anchors and not through
  // numbers fixed at creation. The heights used are smaller than, equal to and larger than the
  // content's 900.
  view->sizeDelta = {400, GetParam()};

  EXPECT_FLOAT_EQ(GapBelowParentTop(*content), 0);
  EXPECT_FLOAT_EQ(content->size().x, 400);
  EXPECT_FLOAT_EQ(content->size().y, 900);
}

INSTANTIATE_TEST_SUITE_P(CanvasConstructor, RectViewTest,
                         ::testing::Values(100.0f, 900.0f, 1337.5f));

TEST_F(CanvasConstructorTest, RectViewScrollsItsContentVerticallyBehindAMask) {
  RectTransform* view = nullptr;
  RectTransform* content = CanvasConstructor::AddRectView(canvas_, 250, view);

  ASSERT_NE(view, nullptr);
  engine::GameObject& object = view->gameObject();
  EXPECT_EQ(object.name(), "RectView");
  EXPECT_EQ(view->parent(), canvas_);
  EXPECT_EQ(view->pivot, (Vector2{0.5f, 1}));
  auto* scroll = object.GetComponent<engine::ScrollRect>();
  ASSERT_NE(scroll, nullptr);
  EXPECT_FALSE(scroll->horizontal);
  EXPECT_TRUE(scroll->vertical);
  // The view object is its own viewport: the scroll, the mask and the background image all sit on
  // it, and the content is its direct child.
  EXPECT_EQ(scroll->viewport.get(), view);
  EXPECT_EQ(scroll->content.get(), content);
  ExpectColor(object.GetComponent<engine::Image>()->color, {0.8f, 0.8f, 0.8f, 0.3f});
  EXPECT_NE(object.GetComponent<engine::Mask>(), nullptr);

  EXPECT_EQ(content->gameObject().name(), "Content");
  EXPECT_EQ(content->parent(), view);
  EXPECT_EQ(content->pivot, (Vector2{0.5f, 1}));
  // Anchored along the view's top edge: the width follows the view with offset 0, while the height
  // is 250 whatever the view's height.
  EXPECT_EQ(content->anchorMin, (Vector2{0, 1}));
  EXPECT_EQ(content->anchorMax, (Vector2{1, 1}));
  EXPECT_EQ(content->sizeDelta, (Vector2{0, 250}));
}

TEST_F(CanvasConstructorTest, InputFieldShowsPlainTextWithoutTransition) {
  engine::InputField* field = CanvasConstructor::AddInputField(canvas_);

  engine::GameObject& object = field->gameObject();
  EXPECT_EQ(object.name(), "InputField");
  EXPECT_EQ(object.transform().parent(), canvas_);
  auto* image = object.GetComponent<engine::Image>();
  ASSERT_NE(image, nullptr);
  EXPECT_EQ(image->color, Color::White());
  EXPECT_TRUE(image->sprite.empty());
  EXPECT_EQ(field->transition, engine::Selectable::Transition::None);
  ASSERT_TRUE(field->textComponent);
  EXPECT_EQ(field->textComponent->gameObject().transform().parent(), &object.transform());
  // With rich text off, markup typed by the user appears as plain characters.
  EXPECT_FALSE(field->textComponent->supportRichText);
  // The text covers the field's full area with no inner margin.
  ExpectFillsParent(*RectOf(field->textComponent.get()));
}

}  // namespace
}  // namespace Kelvo
