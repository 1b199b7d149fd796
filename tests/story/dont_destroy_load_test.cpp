/*
 * Checks that an object carrying the component outlives a scene load, while a plain one is
 * destroyed with its scene.
 */
#include "story/props/dont_destroy_load.h"

#include <gtest/gtest.h>

#include "engine/objects/game_object.h"
#include "engine/objects/object.h"
#include "engine/objects/scene.h"
#include "tests/story/story_fixture.h"

namespace Bomsel::StoryTests {
namespace {

class DontDestroyLoadTest : public StoryTest {};

TEST_F(DontDestroyLoadTest, TheObjectSurvivesASceneLoadFromItsFirstFrameOn) {
  engine::GameObject* kept = engine::GameObject::Create("Music");
  kept->AddComponent<DontDestroyLoad>();
  // Held by handle, since a handle turns false when its object is destroyed.
  engine::Handle<engine::GameObject> plain = engine::GameObject::Create("Prop");
  engine::Handle<engine::GameObject> keeper = kept;
  // One frame for the component to act before the load is requested.
  Tick();
  engine().scenes().RequestLoad("Other");
  Tick(2);
  EXPECT_TRUE(keeper);
  EXPECT_EQ(keeper->scene()->name(), "DontDestroyOnLoad");
  EXPECT_FALSE(plain) << "an object without it goes with its scene";
}

}  // namespace
}  // namespace Bomsel::StoryTests
