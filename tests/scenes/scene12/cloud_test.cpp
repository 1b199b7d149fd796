#include <gtest/gtest.h>

#include "engine/io/resources.h"
#include "engine/objects/sprite_renderer.h"
#include "engine/physics/collider2d.h"
#include "engine/render/picture_shade.h"
#include "tests/scenes/scene12/ice_cream_fixture.h"
#include "tests/support/painted_frame.h"

namespace Bomsel::IceCreamTests {
namespace {

using CloudTest = IceCreamTest;

const engine::ObjectTemplate* Item(const char* name) {
  return engine::Resources::Current().LoadTemplate(std::string("Scene12/") + name);
}

TEST_F(CloudTest, TheWishShowsAtTheCloudsOpeningAndASecondOneReplacesItAtOnce) {
  ASSERT_FALSE(level_->goCloud->activeSelf());
  level_->CloudSetWantedEntity(Item("rojok_BigVaffle"));
  engine::GameObject* first = level_->currentCloudEntity.get();
  ASSERT_NE(first, nullptr);
  const engine::Handle<engine::GameObject> first_copy = first;
  // The cloud was hidden: it opens now, and the copy waits for its opening moment.
  EXPECT_TRUE(level_->goCloud->activeSelf());
  EXPECT_FALSE(first->activeSelf());
  EXPECT_EQ(first->transform().parent(), level_->CloudEntityPos.get());
  EXPECT_FALSE(first->GetComponent<engine::BoxCollider2D>()->enabled());
  EXPECT_FLOAT_EQ(first->transform().localScale.x, 1.4f);
  Tick(20);
  EXPECT_TRUE(first->activeSelf());

  // Shown, the cloud takes the next wish at once.
  level_->CloudSetWantedEntity(Item("icecream_Cherry"));
  engine::GameObject* second = level_->currentCloudEntity.get();
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(second->name(), "icecream_Cherry");
  EXPECT_TRUE(second->activeInHierarchy());
  Tick();
  EXPECT_FALSE(first_copy);

  // Closing plays the cloud's finish, which hides it.
  level_->CloudHide();
  Tick(20);
  EXPECT_FALSE(level_->goCloud->activeSelf());
}

// The wished ingredient is drawn over the cloud at its full colour (shaded by its picture's
// name, as every box without a picture file is), never washed out by it.
TEST_F(CloudTest, TheWishIsDrawnOverTheCloud) {
  level_->CloudSetWantedEntity(Item("syrup_Strawberry"));
  Tick(20);
  engine::GameObject* wish = level_->currentCloudEntity.get();
  ASSERT_NE(wish, nullptr);
  ASSERT_TRUE(wish->activeInHierarchy());
  const auto* sprite = wish->GetComponentInChildren<engine::SpriteRenderer>();
  ASSERT_NE(sprite, nullptr);
  engine::GameObject::Find("AutoFade")->SetActive(false);  // the fade-in, held by the fixture
  const engine::testing::PaintedFrame frame;
  EXPECT_TRUE(
      engine::testing::Near(frame.AtWorld(sprite->transform().position()),
                            engine::ShadedBox(engine::ToColor32(sprite->color), sprite->sprite)));
}

}  // namespace
}  // namespace Bomsel::IceCreamTests
