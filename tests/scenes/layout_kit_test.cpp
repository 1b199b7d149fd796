// The layout kit's figures and checks as the layouts rely on them: a character stands on its feet
// with its drawing on its body, and is tapped and dressed there; the family comes in its order
// with the girl's name a level gives; a missing controller stops a layout with one line.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/kit/characters.h"
#include "content/kit/checks.h"
#include "content/kit/world.h"
#include "engine/objects/sprite_renderer.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/physics2d.h"
#include "story/dressup/entity_player.h"
#include "tests/story/story_fixture.h"

namespace content {
namespace {

using Bomsel::PlayerController;

class LayoutKitTest : public Bomsel::StoryTests::StoryTest {};

TEST_F(LayoutKitTest, ACharacterStandsOnItsFeetWithItsDrawingAndTapBoxOverThem) {
  PlayerController* pig = kit::Character({.name = "Pig_papa",
                                          .feet = {2, -3, 0},
                                          .size = {1, 2},
                                          .type = Bomsel::PlayerType::nonBomselCharacter,
                                          .order = 7,
                                          .tap_box = true});
  Tick();
  EXPECT_EQ(pig->transform().position(), (engine::Vector3{2, -3, 0}));
  EXPECT_EQ(pig->playerType, Bomsel::PlayerType::nonBomselCharacter) << "set before it woke";
  EXPECT_EQ(pig->gameObject().GetComponent<engine::SpriteRenderer>(), nullptr);
  engine::GameObject* body = kit::BodyOf(*pig);
  ASSERT_NE(body, nullptr);
  EXPECT_EQ(body->transform().position(), (engine::Vector3{2, -2, 0}));
  const auto* drawing = body->GetComponent<engine::SpriteRenderer>();
  ASSERT_NE(drawing, nullptr);
  EXPECT_EQ(drawing->sprite, "Pig_papa") << "drawn with the character's name";
  EXPECT_EQ(drawing->sortingOrder, 7);
  EXPECT_EQ(pig->BodyMiddle(), (engine::Vector3{2, -2, 0}));
  EXPECT_EQ(pig->FeetFor({5, 1, 0}), (engine::Vector3{5, 0, 0}));
  // The box covers the drawing: the head is met, a point under the feet is not.
  EXPECT_EQ(engine::Physics2D::OverlapPoint({2, -1.1f}),
            pig->gameObject().GetComponent<engine::BoxCollider2D>());
  EXPECT_EQ(engine::Physics2D::OverlapPoint({2, -3.2f}), nullptr);
}

TEST_F(LayoutKitTest, TheFamilyComesInItsOrderAndIsDressedOnItsBodies) {
  const Bomsel::Family family = kit::MakeFamily({.looks = kit::kWalkLooks,
                                                 .papa = {-3, -4, 0},
                                                 .mama = {-2, -4, 0},
                                                 .girl = {-1, -4, 0},
                                                 .boy = {0, -4, 0},
                                                 .girl_name = "Tammsi",
                                                 .dressed = true});
  ASSERT_TRUE(family.complete());
  EXPECT_EQ(family.tamsi->gameObject().name(), "Tammsi");
  EXPECT_EQ(family.tamsi->playerType, Bomsel::PlayerType::tAmsi);
  const auto& roots = engine::SceneManager::Current().activeScene()->roots();
  std::vector<std::string> names;
  for (const engine::GameObject* root : roots)
    names.push_back(root->name());
  EXPECT_EQ(names, (std::vector<std::string>{"Bomsel_papa", "Bomsel_mama", "Tammsi", "Ferlo"}));
  for (const auto& member : family.all()) {
    EXPECT_NE(member->gameObject().GetComponent<Bomsel::EntityPlayer>(), nullptr);
    const engine::Transform* anchor = kit::BodyOf(*member)->transform().Find("Entity_head");
    ASSERT_NE(anchor, nullptr) << member->gameObject().name() << ": its anchors hang on its body";
  }
}

TEST_F(LayoutKitTest, AMissingControllerStopsTheLayoutWithOneLine) {
  EXPECT_TRUE(kit::CheckControllers("Scene9", {"Character", "Foto"}));
  EXPECT_TRUE(log.Entries(engine::LogLevel::Error).empty());
  EXPECT_FALSE(kit::CheckControllers("Scene9", {"Character", "Scene9/Nothing", "Foto"}));
  ASSERT_EQ(log.Entries(engine::LogLevel::Error).size(), 1u);
  EXPECT_EQ(log.Entries(engine::LogLevel::Error)[0].message,
            "Scene9: not built, the animator controller Scene9/Nothing is missing");
  // Checked again, as the next load of the scene checks: the controllers read stay usable, and
  // the missing one is still missing, with its line again.
  EXPECT_TRUE(kit::CheckControllers("Scene9", {"Character", "Foto"}));
  EXPECT_FALSE(kit::CheckControllers("Scene9", {"Foto", "Scene9/Nothing"}));
  EXPECT_EQ(log.Entries(engine::LogLevel::Error).size(), 2u);
}

}  // namespace
}  // namespace content
