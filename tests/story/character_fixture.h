// Characters for tests of walking and talking: a PlayerController with the packaged
// "Character" animator on a new object, and way points placed by name.
//
//   PlayerController* tamsi = MakeCharacter("Tamsi", {0, 0});
//   MakePoint("Point_door", {9, 0});
//   tamsi->Walk("Point_door");
#pragma once

#include <string>

#include "engine/animation/animator.h"
#include "engine/objects/game_object.h"
#include "story/characters/player_controller.h"
#include "tests/story/story_fixture.h"

namespace Bomsel::StoryTests {

class CharacterTest : public StoryTest {
 protected:
  static PlayerController* MakeCharacter(const std::string& name, engine::Vector2 at,
                                         PlayerType type = PlayerType::tAmsi) {
    engine::GameObject* go = engine::GameObject::Create(name);
    go->transform().localPosition = {at.x, at.y, 0};
    go->AddComponent<engine::Animator>()->SetController("Character");
    // The type is a scene setting, in place before the component wakes.
    go->SetActive(false);
    auto* character = go->AddComponent<PlayerController>();
    character->playerType = type;
    go->SetActive(true);
    return character;
  }
  static engine::GameObject* MakePoint(const std::string& name, engine::Vector2 at) {
    engine::GameObject* go = engine::GameObject::Create(name);
    go->transform().localPosition = {at.x, at.y, 0};
    return go;
  }
  static bool Bool(const PlayerController* character, const char* name) {
    return character->animPlayer->GetBool(name);
  }
  static float Facing(const PlayerController* character) {
    return character->transform().localEulerAngles.y;
  }
};

}  // namespace Bomsel::StoryTests
