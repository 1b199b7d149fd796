// What a frame shows, read from the engine's state: which objects, in which order, where.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/objects/text_mesh.h"
#include "tests/engine/render/render_fixture.h"

namespace engine::testing {
namespace {

using ::testing::ElementsAre;

// A box's text is its object's name and a text's is its content, so one list of strings shows both
// what is drawn and in which order.
std::vector<std::string> Texts(const DrawList& list) {
  std::vector<std::string> texts;
  for (const DrawItem& item : list.items)
    texts.push_back(item.text);
  return texts;
}

void ExpectNear(Rect got, Rect want) {
  EXPECT_NEAR(got.x, want.x, 0.01);
  EXPECT_NEAR(got.y, want.y, 0.01);
  EXPECT_NEAR(got.width, want.width, 0.01);
  EXPECT_NEAR(got.height, want.height, 0.01);
}

// Gives the first item with that text, or null. The pointer leads into the list's own items, so it
// must not be used after the list is collected again.
const DrawItem* ItemOf(const DrawList& list, const std::string& text) {
  for (const DrawItem& item : list.items) {
    if (item.text == text)
      return &item;
  }
  return nullptr;
}

TEST_F(RenderTest, OnlyWhatIsShownIsDrawn) {
  MakeSprite("Shown", {0, 0}, {1, 1}, Color::White());
  // From here on each object is left out for a reason of its own: an inactive object, a disabled
  // renderer or image, a clear colour, an empty text, a faded-out group, a canvas in world space.
  MakeSprite("Inactive", {0, 0}, {1, 1}, Color::White())->gameObject().SetActive(false);
  MakeSprite("Disabled", {0, 0}, {1, 1}, Color::White())->set_enabled(false);
  MakeSprite("Clear", {0, 0}, {1, 1}, {1, 1, 1, 0});
  GameObject* canvas = MakeCanvas("Menu");
  MakeBox(canvas, "Button", {0, 0, 10, 10});
  MakeBox(canvas, "Off", {0, 0, 10, 10})->GetComponent<Image>()->set_enabled(false);
  MakeText(canvas, "Empty", {0, 0, 10, 10}, "", 20);
  GameObject* hidden = MakeBox(canvas, "Group", {0, 0, 10, 10});
  // An alpha of 0 takes away the group's own box as well as the child made below.
  hidden->AddComponent<CanvasGroup>()->alpha = 0;
  MakeBox(hidden, "InHiddenGroup", {0, 0, 10, 10});
  GameObject* world = MakeCanvas("WorldCanvas");
  world->GetComponent<Canvas>()->renderMode = RenderMode::WorldSpace;
  MakeBox(world, "OnWorldCanvas", {0, 0, 10, 10});

  const DrawList frame = CollectDrawList();
  // The canvases are absent too: a canvas without an image adds no item.
  EXPECT_THAT(Texts(frame), ElementsAre("Shown", "Button"));
  EXPECT_EQ(frame.width, 1920);
  EXPECT_EQ(frame.height, 1080);
  EXPECT_EQ(frame.background, (Color32{51, 102, 153, 255}));
}

// Canvases go by sortingOrder, and equal orders by creation, so High comes before AlsoHigh. Within
// a canvas a parent comes before its children, and a whole branch before the next sibling:
// PanelChild is drawn before PanelSibling.
TEST_F(RenderTest, CanvasesDrawOverTheWorldFromTheLowestOrderUp) {
  GameObject* high = MakeCanvas("High", 5);
  GameObject* panel = MakeBox(high, "Panel", {0, 0, 100, 100});
  MakeBox(panel, "PanelChild", {0, 0, 10, 10});
  MakeBox(high, "PanelSibling", {0, 0, 10, 10});
  MakeBox(MakeCanvas("Low", -1), "LowBox", {0, 0, 10, 10});
  MakeBox(MakeCanvas("AlsoHigh", 5), "LaterHighBox", {0, 0, 10, 10});
  // A nested canvas with its own order draws in its own turn, the others with their parent.
  GameObject* popup = MakeBox(high, "Popup", {0, 0, 10, 10});
  // Although it is a child of High, Popup takes its turn at order 7, after LaterHighBox on the
  // other canvas of order 5.
  auto* own = popup->AddComponent<Canvas>();
  own->overrideSorting = true;
  own->sortingOrder = 7;
  // Neither the UI layer nor the order 999 lifts a sprite above a canvas, not even above the one
  // at -1.
  MakeSprite("Ground", {0, 0}, {1, 1}, Color::White(), "UI", 999);

  EXPECT_THAT(Texts(CollectDrawList()), ElementsAre("Ground", "LowBox", "Panel", "PanelChild",
                                                    "PanelSibling", "LaterHighBox", "Popup"));
}

TEST_F(RenderTest, GroupsFadeTheirBranchesAndMasksClipThem) {
  GameObject* canvas = MakeCanvas("Menu");
  GameObject* outer = MakeBox(canvas, "Outer", {100, 100, 400, 300});
  outer->AddComponent<CanvasGroup>()->alpha = 0.5f;
  // The mask still clips its children while its own image is left out of the list.
  outer->AddComponent<Mask>()->showMaskGraphic = false;
  GameObject* inner = MakeBox(outer, "Inner", {50, 50, 1000, 20});
  inner->AddComponent<CanvasGroup>()->alpha = 0.5f;
  MakeBox(canvas, "Beside", {0, 0, 10, 10});

  const DrawList frame = CollectDrawList();
  EXPECT_THAT(Texts(frame), ElementsAre("Inner", "Beside")) << "the mask's own image is hidden";
  const DrawItem& clipped = frame.items[0];
  // The alphas multiply down the tree: 0.5 * 0.5 * 255 = 63.75, rounded to 64.
  EXPECT_EQ(clipped.color.a, 64) << "a half of a half";
  // The rectangle keeps its full width of 1000, and the clip is carried beside it for the painter
  // to apply. Its corner is Outer's 100 plus its own 50.
  EXPECT_EQ(clipped.rect, (Rect{150, 150, 1000, 20}));
  EXPECT_TRUE(clipped.clipped);
  EXPECT_EQ(clipped.clip, (Rect{100, 100, 400, 300}));
  // Beside is a sibling of the mask's object, not a child, so no clip reaches it.
  EXPECT_FALSE(frame.items[1].clipped);
}

// View and Cover are see-through and share Panel's top-left corner, so their texts become empty
// and Panel's name stays readable. Flag shares the corner too but is opaque and keeps its name.
TEST_F(RenderTest, ASeeThroughBoxInTheCornerOfANamedOneLeavesTheNameToIt) {
  GameObject* canvas = MakeCanvas("Menu");
  GameObject* panel = MakeBox(canvas, "Panel", {100, 100, 400, 300});
  // Top-left corners: the panel's (100, 400); the view's and the cover's the same.
  GameObject* view = MakeBox(panel, "View", {0, 100, 400, 200});
  view->GetComponent<Image>()->color = {0.8f, 0.8f, 0.8f, 0.3f};
  MakeBox(view, "Cover", {0, 0, 400, 200})->GetComponent<Image>()->color = {1, 1, 1, 0.5f};
  MakeBox(view, "Flag", {0, 150, 100, 50});  // opaque: it hides the name beneath
  // See-through as well, but its top-left corner is (100, 200), away from Panel's, so it keeps its
  // name.
  MakeBox(panel, "Lower", {0, 0, 100, 100})->GetComponent<Image>()->color = {1, 1, 1, 0.5f};
  // Bare has no image and so no name on the screen, which leaves Alone its own name even though it
  // is see-through and fills Bare's whole rectangle.
  GameObject* bare = MakeRect(canvas, "Bare", {600, 100, 400, 300});
  MakeBox(bare, "Alone", {0, 0, 400, 300})->GetComponent<Image>()->color = {1, 1, 1, 0.5f};

  EXPECT_THAT(Texts(CollectDrawList()), ElementsAre("Panel", "", "", "Flag", "Lower", "Alone"));
}

TEST_F(RenderTest, SpritesAndWorldTextsLieWhereTheCameraShowsThem) {
  // The size of 2 by 1 is multiplied by the scale of 2 set on the next line. The centre falls on
  // pixel (960 + 108, 540 - 108) = (1068, 432), and half of 432 by 216 less gives the corner (852,
  // 324).
  SpriteRenderer* sprite = MakeSprite("Crate", {1, -1}, {2, 1}, {1, 0, 0, 1});
  sprite->transform().localScale = {2, 2, 1};
  GameObject* number = GameObject::Create("Number");
  number->transform().localPosition = {0, 2, 0};
  auto* mesh = number->AddComponent<TextMesh>();
  mesh->text = "7";

  DrawList frame = CollectDrawList();
  // 4 x 2 units around (1, -1), 108 pixels a unit from the screen's middle.
  ExpectNear(ItemOf(frame, "Crate")->rect, {852, 324, 432, 216});
  // A box that shows a named picture keeps its object's name and carries the picture's, and
  // says what it is drawn for.
  EXPECT_EQ(ItemOf(frame, "Crate")->picture_name, "");
  EXPECT_EQ(ItemOf(frame, "Crate")->source.get(), sprite);
  sprite->sprite = "crate_open";
  const DrawList open = CollectDrawList();
  ExpectNear(ItemOf(open, "Crate")->rect, {852, 324, 432, 216});
  EXPECT_EQ(ItemOf(open, "Crate")->picture_name, "crate_open");
  // The picture's name stays out of the item's text, so a search by text does not find it.
  EXPECT_EQ(ItemOf(open, "crate_open"), nullptr);
  sprite->sprite.clear();
  const DrawItem* seven = ItemOf(frame, "7");
  // Fatal, since the pointer is dereferenced below.
  ASSERT_NE(seven, nullptr);
  EXPECT_EQ(seven->kind, DrawItem::Kind::Text);
  // Half a unit at 108 pixels a unit is 54.
  EXPECT_EQ(seven->font_size, 54) << "half a unit high";
  // The text is centred on its point, 2 units above the middle: 540 + 2 * 108 = 756.
  EXPECT_NEAR(seven->rect.y + seven->rect.height / 2, 756, 0.01);

  // The camera moves right by one unit: everything lies 108 pixels further left.
  camera_->transform().localPosition.x = 1;
  // This replaces the items that seven points to, so seven must not be read from here on.
  frame = CollectDrawList();
  EXPECT_NEAR(ItemOf(frame, "Crate")->rect.x, 744, 0.01);

  // Without a main camera the world is not drawn and the background is black.
  camera_->gameObject().tag = "Untagged";
  frame = CollectDrawList();
  EXPECT_TRUE(frame.items.empty());
  EXPECT_EQ(frame.background, (Color32{0, 0, 0, 255}));
}

TEST_F(RenderTest, AFilledImageShowsTheShareThatIsFilled) {
  GameObject* bar = MakeBox(MakeCanvas("Menu"), "Bar", {0, 0, 400, 20});
  auto* image = bar->GetComponent<Image>();
  image->type = Image::Type::Filled;
  image->fillAmount = 0.25f;
  // The item's rectangle itself is narrowed: 0.25 of 400 is 100.
  EXPECT_EQ(CollectDrawList().items[0].rect.width, 100);
}

TEST_F(RenderTest, RichTextIsDrawnWithoutItsTagsAndPlainTextAsItIs) {
  GameObject* canvas = MakeCanvas("Info");
  Text* rich = MakeText(canvas, "Rich", {0, 0, 800, 100},
                        "Game v: <b>1.2</b> <color=#ff0000ff>AdMob</color>:Loading <3", 30);
  Text* plain = MakeText(canvas, "Plain", {0, 200, 800, 100}, "<b>kept</b>", 30);
  plain->supportRichText = false;
  // Keeps the compiler from warning about an unused variable; this text is left at its default
  // setting, which strips tags.
  static_cast<void>(rich);
  // The order and other items do not matter here. The final "<3" stays because it is not a tag.
  EXPECT_THAT(Texts(CollectDrawList()),
              ::testing::IsSupersetOf({"Game v: 1.2 AdMob:Loading <3", "<b>kept</b>"}));
}

// A window refills one list each frame; what it holds must be what a fresh collection finds,
// whatever changed in between: order ties, items gone, texts shortened, the world gone.
TEST_F(RenderTest, AListRefilledEachFrameHoldsWhatAFreshOneDoes) {
  auto expect_same = [](const DrawList& kept, const DrawList& fresh, const char* when) {
    // The sizes must agree before the loop indexes both lists. A failure here leaves the lambda,
    // not the test.
    ASSERT_EQ(kept.items.size(), fresh.items.size()) << when;
    EXPECT_EQ(kept.background, fresh.background) << when;
    for (size_t i = 0; i < fresh.items.size(); ++i) {
      const DrawItem& a = kept.items[i];
      const DrawItem& b = fresh.items[i];
      EXPECT_TRUE(a.kind == b.kind && a.rect == b.rect && a.color == b.color && a.text == b.text &&
                  a.font_size == b.font_size && a.wrap == b.wrap && a.clipped == b.clipped &&
                  a.clip == b.clip && a.picture == b.picture && a.mask == b.mask)
          << when << ": item " << i << " is " << a.text << ", wanted " << b.text;
    }
  };
  std::vector<SpriteRenderer*> sprites;
  for (int i = 0; i < 6; ++i) {
    // Default gets sprites 0, 2 and 4 with orders 0, 2 and 1, and up1 gets 1, 3 and 5 with orders
    // 1, 0 and 2. They are drawn as 0, 4, 2, 3, 1, 5.
    sprites.push_back(MakeSprite("Sprite number " + std::to_string(i) + " with a long name",
                                 {static_cast<float>(i), 0}, {1, 1}, Color::White(),
                                 i % 2 ? "up1" : "Default", i % 3));
  }
  GameObject* menu = MakeCanvas("Menu", 2);
  Text* title = MakeText(menu, "Title", {0, 0, 800, 100}, "<b>A title long enough</b>", 30);
  MakeBox(MakeCanvas("Under", 2), "UnderBox", {0, 0, 10, 10});
  DrawList kept;
  CollectDrawList(kept);
  expect_same(kept, CollectDrawList(), "first");

  // With these changes the sprites are drawn as 4, 0, 1, 3, 5. The list shrinks from 8 items to 7,
  // so an old entry must not remain at its end, nor the long title in its text.
  sprites[4]->sortingOrder = -5;
  sprites[1]->sortingLayerName = "Default";
  sprites[2]->gameObject().SetActive(false);
  title->text = "Short";
  CollectDrawList(kept);
  expect_same(kept, CollectDrawList(), "reordered, one hidden, a text shortened");

  // The list grows back to 8 items, with sprite 2 between 1 and 3.
  sprites[2]->gameObject().SetActive(true);
  sprites[0]->sprite = "named";
  menu->GetComponent<Canvas>()->sortingOrder = 1;
  CollectDrawList(kept);
  expect_same(kept, CollectDrawList(), "shown again, a canvas moved under");

  // The six sprites go with the camera, while canvas items do not depend on it.
  camera_->gameObject().tag = "Untagged";
  CollectDrawList(kept);
  expect_same(kept, CollectDrawList(), "without a camera");
  EXPECT_EQ(kept.items.size(), 2u) << "the two canvases' items";
}

}  // namespace
}  // namespace engine::testing
