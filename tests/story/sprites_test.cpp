/*
 * Checks the toolkit's sprite helpers: LerpColor, a routine that moves the opacity of an object
 * and its children to a target, and SetLayer and SetOrderInLayer, which sort a whole object by
 * name or transform. A fade makes its first step inside StartCoroutine and then one a frame, by
 * game time multiplied by its speed. It runs on whichever component started it, which need not
 * belong to the faded object.
 */
#include <gtest/gtest.h>

#include "engine/math/math.h"
#include "engine/objects/game_object.h"
#include "engine/objects/sprite_renderer.h"
#include "engine/time/time.h"
#include "story/toolkit/static_params.h"
#include "tests/story/story_fixture.h"

namespace Bomsel::StoryTests {
namespace {

class SpritesTest : public StoryTest {
 protected:
  void SetUp() override {
    StoryTest::SetUp();
    // Gives the first step of a fade, made before the test's own first tick, a frame time of 0.1 s
    // to work with.
    Tick();
  }
  // An object named `name` with a sprite, under `parent` when one is given.
  static engine::SpriteRenderer* Sprite(const char* name, engine::GameObject* parent = nullptr) {
    engine::GameObject* go = engine::GameObject::Create(name);
    if (parent)
      go->transform().SetParent(&parent->transform(), /*world_position_stays=*/false);
    return go->AddComponent<engine::SpriteRenderer>();
  }
};

TEST_F(SpritesTest, AFadeTakesEverySpriteAlongAtTheFirstOnesOpacityKeepingItsColour) {
  engine::SpriteRenderer* body = Sprite("Tamsi");
  engine::SpriteRenderer* hat = Sprite("Hat", &body->gameObject());
  engine::SpriteRenderer* bag = Sprite("Bag", &body->gameObject());
  hat->color = {1, 0, 0, 0.3f};
  bag->gameObject().SetActive(false);
  const auto fade =
      body->StartCoroutine(StaticParams::LerpColor(&body->gameObject(), /*_colorTarget_a=*/0));
  // The hat began at 0.3 but takes the body's value, 1 - 0.1 = 0.9, instead of fading from its
  // own.
  EXPECT_FLOAT_EQ(hat->color.a, 0.9f) << "the first step acts";
  Tick(4);
  // Five steps of 0.1 have been made, one at the start and four by ticks. The inactive bag follows
  // too.
  for (const engine::SpriteRenderer* sprite : {body, hat, bag})
    EXPECT_FLOAT_EQ(sprite->color.a, 0.5f) << sprite->gameObject().name();
  EXPECT_EQ(hat->color.r, 1);
  EXPECT_EQ(hat->color.g, 0);
  Tick(5);
  EXPECT_EQ(body->color.a, 0);
  EXPECT_TRUE(fade.running()) << "ends at the start of the step after";
  Tick();
  EXPECT_FALSE(fade.running());
}

TEST_F(SpritesTest, AFadeStandsStillWithTheGamesTimeAndEndsWithItsObject) {
  engine::SpriteRenderer* cloud = Sprite("Cloud");
  cloud->color.a = 0;
  // Speed 2 doubles the step: 0.1 s a frame gives 0.2, so the values run 0, 0.2, 0.4.
  cloud->StartCoroutine(StaticParams::LerpColor(&cloud->gameObject(), 1, 2));
  EXPECT_FLOAT_EQ(cloud->color.a, 0.2f);
  engine::Time::setTimeScale(0);
  Tick(3);
  EXPECT_FLOAT_EQ(cloud->color.a, 0.2f);
  engine::Time::setTimeScale(1);
  Tick();
  EXPECT_FLOAT_EQ(cloud->color.a, 0.4f);

  engine::SpriteRenderer* keeper = Sprite("Keeper");
  // Run on another object, because a routine on the cloud would stop with it and could not show
  // that a fade ends by itself when its target is gone.
  const auto other = keeper->StartCoroutine(StaticParams::LerpColor(&cloud->gameObject(), 0));
  engine::Destroy(&cloud->gameObject());
  Tick(2);
  EXPECT_FALSE(other.running());
}

TEST_F(SpritesTest, AFadeOfAnObjectWithoutSpritesSaysSoAndEnds) {
  engine::GameObject* empty = engine::GameObject::Create("Empty");
  engine::SpriteRenderer* keeper = Sprite("Keeper");
  const auto fade = keeper->StartCoroutine(StaticParams::LerpColor(empty, 1));
  // The keeper has a sprite of its own, so the message also shows that the fade looks at the
  // object it was given and not at its runner.
  EXPECT_FALSE(fade.running());
  EXPECT_TRUE(log.Contains("StaticParams: Empty has no sprite to fade"));
}

TEST_F(SpritesTest, SortingByNamePrefersTheActiveObjectAndReachesInactiveSprites) {
  // The hidden object is made first, so a lookup that took the first match would pick the wrong
  // one.
  engine::SpriteRenderer* hidden = Sprite("Ferlo");
  hidden->gameObject().SetActive(false);
  engine::SpriteRenderer* shown = Sprite("Ferlo");
  engine::SpriteRenderer* arm = Sprite("Arm", &shown->gameObject());
  arm->gameObject().SetActive(false);
  arm->sortingOrder = 3;

  StaticParams::SetLayer("Ferlo", "up3");
  StaticParams::SetOrderInLayer("Ferlo", 10);
  EXPECT_EQ(shown->sortingLayerName, "up3");
  EXPECT_EQ(arm->sortingLayerName, "up3");
  // The order is an offset, 3 + 10 = 13, which keeps the parts of a figure sorted among
  // themselves.
  EXPECT_EQ(arm->sortingOrder, 13) << "added to its own order";
  EXPECT_EQ(hidden->sortingLayerName, "Default");

  engine::Destroy(&shown->gameObject());
  Tick();
  StaticParams::SetLayer("Ferlo", "back1");
  EXPECT_EQ(hidden->sortingLayerName, "back1") << "an inactive one when no other is left";
}

TEST_F(SpritesTest, SortingSomethingMissingChangesNothing) {
  engine::SpriteRenderer* sprite = Sprite("Mama");
  StaticParams::SetLayer("Nobody", "up1");
  StaticParams::SetOrderInLayer("Nobody", 5);
  // The cast picks the transform overload, since a bare nullptr could also stand for a name.
  StaticParams::SetLayer(static_cast<engine::Transform*>(nullptr), "up1");
  StaticParams::SetOrderInLayer(static_cast<engine::Transform*>(nullptr), 5);
  EXPECT_EQ(sprite->sortingLayerName, "Default");
  EXPECT_EQ(sprite->sortingOrder, 0);
}

}  // namespace
}  // namespace Bomsel::StoryTests
