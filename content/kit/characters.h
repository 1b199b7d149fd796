// The figures of the story: a character stands on its feet (its object's position, where walks,
// way points and depth sorting measure), with its sprite on the child "body", drawn with the
// character's name; the family is four of them, handed back as the story's Family.
//
//   Bomsel::PlayerController* pig = kit::Character(
//       {.name = "Pig_papa", .feet = {0.6f, -3.1f, 0}, .size = {1, 2}, .type = kPorter});
//   Bomsel::Family family = kit::MakeFamily(
//       {.looks = kit::kRoomLooks, .papa = {-6, -4}, .mama = {-5, -4}, .girl = {-4, -4}, ...});
//   kit::BodyOf(*family.tamsi)   // the sprite's object, the place to hang what is drawn on her
#pragma once

#include <string>

#include "engine/math/math.h"
#include "engine/objects/game_object.h"
#include "story/characters/family.h"
#include "story/characters/player_controller.h"
#include "story/characters/player_type.h"

namespace content::kit {

struct CharacterDef {
  std::string name;
  // Where the feet stand, in the world.
  engine::Vector3 feet;
  engine::Vector2 size = {0.8f, 1.6f};
  engine::Color color = {0.8f, 0.6f, 0.4f, 1};
  Bomsel::PlayerType type = Bomsel::PlayerType::other;
  std::string animator = "Character";
  std::string layer = "Default";
  int order = 0;
  engine::GameObject* parent = nullptr;
  // A 2D box over the body on the character, which taps meet.
  bool tap_box = false;
};
// A figure without a controller of its own (others pose it): on its feet, its sprite on the
// child "body", with its animator; `type` is unused.
engine::GameObject* Figure(const CharacterDef& def);
// A character: the figure with a PlayerController of its type, set before it wakes.
Bomsel::PlayerController* Character(const CharacterDef& def);

// The character's "body", which holds its sprite.
engine::GameObject* BodyOf(const Bomsel::PlayerController& character);
// A point at `x` at the height the character's feet stand, so a walk there stays on its floor.
engine::GameObject* PointBeside(const Bomsel::PlayerController& character, std::string name,
                                float x);

// A family member's drawing: its object's name, type, size and colour.
struct MemberLook {
  const char* name;
  Bomsel::PlayerType type;
  engine::Vector2 size;
  engine::Color color;
};
struct FamilyLooks {
  MemberLook papa, mama, girl, boy;
};

// The family as the levels that seat it, take photos and carry bags draw it, with the
// animator kFamilyAnimator (walking, talking and sitting, and those poses).
inline constexpr const char* kFamilyAnimator = "StoryFamily";
inline constexpr FamilyLooks kStoryLooks = {
    .papa = {"Bomsel_papa", Bomsel::PlayerType::pApa, {1.1f, 2.4f}, {0.3f, 0.45f, 0.85f, 1}},
    .mama = {"Bomsel_mama", Bomsel::PlayerType::mama, {1, 2.2f}, {0.65f, 0.4f, 0.85f, 1}},
    .girl = {"Tamsi", Bomsel::PlayerType::tAmsi, {0.8f, 1.6f}, {0.95f, 0.45f, 0.65f, 1}},
    .boy = {"Ferlo", Bomsel::PlayerType::ferlo, {0.8f, 1.5f}, {0.35f, 0.75f, 0.35f, 1}}};
// The family in the third level's rooms and the hotel corridor.
inline constexpr FamilyLooks kRoomLooks = {
    .papa = {"Bomsel_papa", Bomsel::PlayerType::pApa, {0.9f, 2.3f}, {0.3f, 0.4f, 0.75f, 1}},
    .mama = {"Bomsel_mama", Bomsel::PlayerType::mama, {0.8f, 2.1f}, {0.85f, 0.4f, 0.55f, 1}},
    .girl = {"Tamsi", Bomsel::PlayerType::tAmsi, {0.7f, 1.4f}, {0.95f, 0.7f, 0.3f, 1}},
    .boy = {"Ferlo", Bomsel::PlayerType::ferlo, {0.7f, 1.4f}, {0.4f, 0.75f, 0.4f, 1}}};
// The family on its walks, in the dressing room, at the lunch tray and the diving board.
inline constexpr FamilyLooks kWalkLooks = {
    .papa = {"Bomsel_papa", Bomsel::PlayerType::pApa, {0.9f, 2.5f}, {0.3f, 0.4f, 0.7f, 1}},
    .mama = {"Bomsel_mama", Bomsel::PlayerType::mama, {0.8f, 2.3f}, {0.85f, 0.4f, 0.5f, 1}},
    .girl = {"Tamsi", Bomsel::PlayerType::tAmsi, {0.6f, 1.5f}, {0.95f, 0.7f, 0.3f, 1}},
    .boy = {"Ferlo", Bomsel::PlayerType::ferlo, {0.6f, 1.4f}, {0.4f, 0.75f, 0.4f, 1}}};
// The family at the sand castle and at the ice-cream stand.
inline constexpr FamilyLooks kBeachLooks = {
    .papa = {"Bomsel_papa", Bomsel::PlayerType::pApa, {0.9f, 2.2f}, {0.3f, 0.4f, 0.7f, 1}},
    .mama = {"Bomsel_mama", Bomsel::PlayerType::mama, {0.8f, 2}, {0.85f, 0.4f, 0.5f, 1}},
    .girl = {"Tamsi", Bomsel::PlayerType::tAmsi, {0.7f, 1.3f}, {0.95f, 0.7f, 0.3f, 1}},
    .boy = {"Ferlo", Bomsel::PlayerType::ferlo, {0.7f, 1.3f}, {0.4f, 0.75f, 0.4f, 1}}};

struct MemberDef {
  MemberLook look;
  engine::Vector3 feet;
  std::string animator = kFamilyAnimator;
  int order = 10;
  engine::GameObject* parent = nullptr;
};
// One family member drawn by its look.
Bomsel::PlayerController* FamilyMember(const MemberDef& def);

struct FamilyDef {
  FamilyLooks looks;
  // Where each one's feet stand.
  engine::Vector3 papa, mama, girl, boy;
  // The girl's object name when it is not her look's.
  std::string girl_name;
  std::string animator = "Character";
  int order = 0;
  bool tap_boxes = false;
  // Each wears the dress-up's anchors and default drawings on its body, so it can be dressed in
  // the outfit saved in the dressing room.
  bool dressed = false;
};
// "Bomsel_papa", "Bomsel_mama", the girl and "Ferlo", made in that order.
Bomsel::Family MakeFamily(const FamilyDef& def);

}  // namespace content::kit
