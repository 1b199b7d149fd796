/*
 * Checks how Helpers looks up objects by name: the whole name for Find, a part of it for FindAll,
 * with inactive objects included in both. Where several objects match, creation order decides.
 * Each test builds its own small set of objects and calls the lookups directly, with no frame run
 * between.
 */
#include "story/toolkit/helpers.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/audio/audio_source.h"
#include "engine/objects/game_object.h"
#include "tests/story/story_fixture.h"

namespace Bomsel::StoryTests {
namespace {

using ::testing::ElementsAre;

class HelpersTest : public StoryTest {};

TEST_F(HelpersTest, FindReachesInactiveObjectsAndTakesTheFirstMadeOfTwoNames) {
  engine::GameObject* hidden = engine::GameObject::Create("Foto");
  hidden->SetActive(false);
  engine::GameObject* parent = engine::GameObject::Create("Holder");
  // The later "Foto" is active and has a parent, yet the hidden one still wins because it was made
  // first.
  engine::GameObject* second = engine::GameObject::Create("Foto");
  second->transform().SetParent(&parent->transform());

  EXPECT_EQ(Helpers::Find("Foto"), hidden);
  EXPECT_EQ(Helpers::Find("Fot"), nullptr) << "names are compared whole";
  EXPECT_EQ(Helpers::Find("Nothing"), nullptr);
}

TEST_F(HelpersTest, FindOfAKindSkipsSameNamedObjectsWithoutIt) {
  // This first "Point" has no AudioSource; a lookup that stopped at the first matching name would
  // return null.
  engine::GameObject::Create("Point");
  engine::GameObject* inactive = engine::GameObject::Create("Point");
  auto* source = inactive->AddComponent<engine::AudioSource>();
  inactive->SetActive(false);

  EXPECT_EQ(Helpers::Find<engine::AudioSource>("Point"), source);
  EXPECT_EQ(Helpers::Find<engine::AudioSource>("Other"), nullptr);
}

TEST_F(HelpersTest, FindAllTakesEveryNameContainingTheTextInCreationOrder) {
  engine::GameObject::Create("Scene_1");
  engine::GameObject::Create("Tamsi");
  // The text sits in the middle of this name and the object is inactive, yet it keeps its place
  // between the two others.
  engine::GameObject* inner = engine::GameObject::Create("MapScene_5");
  inner->SetActive(false);
  engine::GameObject::Create("Scene_2");

  std::vector<std::string> names;
  for (engine::GameObject* found : Helpers::FindAll("Scene_"))
    names.push_back(found->name());
  EXPECT_THAT(names, ElementsAre("Scene_1", "MapScene_5", "Scene_2"));
  EXPECT_TRUE(Helpers::FindAll("Nobody").empty());
}

}  // namespace
}  // namespace Bomsel::StoryTests
