// Sprites and their sorting layers, as data: bounds in the world and the order of the layers.
#include <gtest/gtest.h>

#include "engine/log.h"
#include "engine/objects/clone.h"
#include "engine/objects/sorting_layers.h"
#include "engine/objects/sprite_renderer.h"
#include "engine/objects/text_mesh.h"
#include "tests/support/engine_fixture.h"

namespace engine::testing {
namespace {

// Rotation brings rounding errors, so the rectangles are compared within a small tolerance, field
// by field.
void ExpectNear(Rect got, Rect want) {
  EXPECT_NEAR(got.x, want.x, 1e-4);
  EXPECT_NEAR(got.y, want.y, 1e-4);
  EXPECT_NEAR(got.width, want.width, 1e-4);
  EXPECT_NEAR(got.height, want.height, 1e-4);
}

TEST_F(EngineTest, ASpritesBoundsFollowItsPlaceScaleAndTurn) {
  GameObject* parent = GameObject::Create("Table");
  parent->transform().localPosition = {10, 0, 0};
  parent->transform().localScale = {2, -1, 1};
  GameObject* cup = GameObject::Create("Cup");
  // With false the local values are kept as they are instead of being adjusted to hold the world
  // position; both are set right after.
  cup->transform().SetParent(&parent->transform(), false);
  cup->transform().localPosition = {1, 1, 0};
  auto* sprite = cup->AddComponent<SpriteRenderer>();
  sprite->size = {3, 1};

  // Centred on the world position (12, -1), 6 x 1 units (a mirrored scale still has a size).
  ExpectNear(sprite->bounds(), {9, -1.5f, 6, 1});
  cup->transform().localEulerAngles.z = 90;
  // The scale applies to the sprite's own width and height before the turn, so 6 by 1 becomes 1 by
  // 6 about the same centre: 12 - 0.5 = 11.5 and -1 - 3 = -4.
  ExpectNear(sprite->bounds(), {11.5f, -4, 1, 6});  // a quarter turn swaps the extents
}

TEST_F(EngineTest, CopiesOfAnObjectKeepItsSpriteAndText) {
  GameObject* crate = GameObject::Create("Crate");
  auto* sprite = crate->AddComponent<SpriteRenderer>();
  sprite->color = {1, 0, 0, 0.5f};
  sprite->sprite = "crate_open";
  sprite->sortingLayerName = "up2";
  sprite->sortingOrder = 40;
  auto* label = crate->AddComponent<TextMesh>();
  label->text = "12";
  // Being disabled is state too, and the copy has to take it over.
  label->set_enabled(false);

  GameObject* copy = Instantiate(*crate);
  const auto* copied = copy->GetComponent<SpriteRenderer>();
  ASSERT_NE(copied, nullptr);
  EXPECT_EQ(copied->color, sprite->color);
  EXPECT_EQ(copied->sprite, "crate_open");
  EXPECT_EQ(copied->sortingLayerName, "up2");
  EXPECT_EQ(copied->sortingOrder, 40);
  const auto* copied_label = copy->GetComponent<TextMesh>();
  ASSERT_NE(copied_label, nullptr);
  EXPECT_EQ(copied_label->text, "12");
  EXPECT_FALSE(copied_label->enabled());
}

TEST_F(EngineTest, SortingLayersRunFromBackgroundToUIAndTakeNewLayersOnTop) {
  SortingLayers& layers = engine_.sortingLayers();
  // Code without an engine at hand reaches the layers through Current(), which must be this
  // engine's object and not a copy.
  EXPECT_EQ(&SortingLayers::Current(), &layers);
  const std::vector<std::string> order = {"Background", "back1", "Default", "up1", "up2",
                                          "up3",        "up4",   "up5",     "UI"};
  EXPECT_EQ(layers.names(), order);
  for (size_t i = 1; i < order.size(); ++i)
    EXPECT_LT(layers.IndexOf(order[i - 1]), layers.IndexOf(order[i])) << order[i];

  layers.Add("Front");
  layers.Add("up1");
  // The nine built-in layers hold indices 0 to 8, so the first added one gets 9 and draws above
  // UI.
  EXPECT_EQ(layers.IndexOf("Front"), 9);
  EXPECT_EQ(layers.IndexOf("up1"), 3) << "a known layer stays where it is";

  LogCapture capture;
  EXPECT_EQ(layers.IndexOf("Upp1"), layers.IndexOf("Default"));
  // The same unknown name is asked for twice because a renderer may ask again and again; the log
  // must not fill up with it.
  EXPECT_EQ(layers.IndexOf("Upp1"), layers.IndexOf("Default"));
  const auto warnings = capture.Entries(LogLevel::Warning);
  ASSERT_EQ(warnings.size(), 1u) << "said once";
  EXPECT_EQ(warnings[0].message,
            "SortingLayers: there is no sorting layer 'Upp1'; it draws on Default");
}

}  // namespace
}  // namespace engine::testing
