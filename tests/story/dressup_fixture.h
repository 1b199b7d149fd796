// Wearers, items and the thought cloud for tests of the dress-up: family members dressed with
// the packaged wearer pieces (content/dressup_parts.h), copies of the packaged item templates,
// and the dress-up's static state put back after each test.
//
//   EntityPlayer* tamsi = MakeWearer("Tamsi", {0, 0}, PlayerType::tAmsi);
//   Entity* dress = MakeItem("Scene7/Body/Dress_yellow", {5, 0});
//   tamsi->PlaceCorrectEntity(dress);
#pragma once

#include <string>

#include "content/dressup_parts.h"
#include "content/story_templates.h"
#include "engine/io/resources.h"
#include "engine/objects/clone.h"
#include "engine/objects/game_object.h"
#include "story/dressup/entity.h"
#include "story/dressup/entity_controller.h"
#include "story/dressup/entity_player.h"
#include "story/relay/animator_event_targets.h"
#include "tests/story/character_fixture.h"

namespace Bomsel::StoryTests {

class DressUpTest : public CharacterTest {
 protected:
  void SetUp() override {
    CharacterTest::SetUp();
    content::RegisterStoryTemplates(engine().resources());
  }

  // A family member with its anchors, default drawings and wearer.
  static EntityPlayer* MakeWearer(const std::string& name, engine::Vector2 at, PlayerType type) {
    PlayerController* character = MakeCharacter(name, at, type);
    return content::DressWearer(character->gameObject(), character->gameObject());
  }
  // A copy of the packaged item at `path`, set up (its first frame) by the next Tick.
  static Entity* MakeItem(const std::string& path, engine::Vector2 at) {
    const engine::ObjectTemplate* item = engine::Resources::Current().LoadTemplate(path);
    EXPECT_NE(item, nullptr) << path;
    if (!item)
      return nullptr;
    return engine::Instantiate(*item, {at.x, at.y, 0})->GetComponent<Entity>();
  }
  static engine::Transform* Anchor(EntityPlayer* wearer, const char* name) {
    return wearer->transform().Find(name);
  }
  // The item named `item` worn at the wearer's anchor, or null.
  static engine::GameObject* Worn(EntityPlayer* wearer, const char* anchor, const char* item) {
    engine::Transform* place = Anchor(wearer, anchor);
    engine::Transform* found = place ? place->Find(item) : nullptr;
    return found ? &found->gameObject() : nullptr;
  }
};

}  // namespace Bomsel::StoryTests
