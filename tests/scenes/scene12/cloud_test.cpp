#include <gtest/gtest.h>

#include "engine/io/resources.h"
#include "engine/physics/collider2d.h"
#include "tests/scenes/scene12/ice_cream_fixture.h"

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

}  // namespace
}  // namespace Bomsel::IceCreamTests
