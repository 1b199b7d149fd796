/*
 * Builds the hotel corridor from two constant tables, one of door types and one of things to wish
 * for. The packaged data and then the tables are checked first, and a failed check returns before
 * anything is placed. After that come the backdrop, a room for each door, the family, and the
 * porter with his trolley. The things are put on the trolley and also listed on the Scene5
 * component, which is how the scene's logic receives them. Positions are world positions even for
 * child objects.
 */
#include "content/hotel_corridor_layout.h"

#include <algorithm>
#include <string>
#include <vector>

#include "content/story_scene_parts.h"
#include "content/story_stage.h"
#include "engine/particle_system.h"
#include "scenes/scene05/scene5.h"
#include "scenes/scene05/scene5_door.h"
#include "story/relay/on_animator_events.h"

namespace content {
namespace {

using Bomsel::DoorType;
using Bomsel::PlayerType;
using stage::Place;
using stage::Sprite;

constexpr const char* kScene = "Scene5";
// CheckCorridor measures the tables against this: 5 stops need at least 5 guest doors and 6
// things.
constexpr int kGuestStops = 5;
constexpr float kDoorY = 0.3f;
constexpr engine::Vector2 kDoor = {2.4f, 3.6f};

// The order here is the order in which the rooms are laid out. The bomsel entry is the family's
// door and must appear exactly once; the others count as guests.
const DoorType kDoors[] = {DoorType::nosorog, DoorType::giraffe,  DoorType::lenivec,
                           DoorType::bizon,   DoorType::bober,    DoorType::coon,
                           DoorType::cat,     DoorType::reserved, DoorType::bomsel};
// Each word names both an object, "Thing_towel", and a clip, "thing_towel", so a new entry also
// needs its packaged clip or the scene is not built.
const char* const kThings[] = {"towel", "cake", "flowers", "newspaper", "tea", "pillow", "soap"};

// A hidden effect of a guest, shown when its door is tapped.
engine::GameObject* Effect(const char* name, engine::Vector3 at, engine::GameObject& room,
                           engine::Color color, engine::Vector2 size) {
  engine::GameObject* effect = Place(name, at, &room);
  Sprite(*effect, color, size, 5, "up1");
  effect->AddComponent<engine::ParticleSystem>();
  effect->SetActive(false);
  return effect;
}

// Builds one room with its middle at `x`. The type's name is part of the room, door, sign and tray
// names, which keeps those apart between rooms; "TableFace", "Number room" and "PodnosPoint"
// repeat in each room and must be looked up within it.
void MakeDoor(DoorType type, float x) {
  const std::string name = Bomsel::ToString(type);
  engine::GameObject* room = Place("Room_" + name, {x, 0, 0});
  // The guest's animator starts switched off, so the room stays still until something enables it.
  stage::AnimatorOf(*room, "DoorGuest")->set_enabled(false);
  const bool family = type == DoorType::bomsel;

  engine::GameObject* door = Place("Door_" + name, {x, kDoorY, 0}, room);
  Sprite(*door, family ? engine::Color{0.85f, 0.6f, 0.2f, 1} : engine::Color{0.5f, 0.3f, 0.2f, 1},
         kDoor, 0);
  stage::Box(*door, kDoor);
  stage::AnimatorOf(*door, "Door");
  door->AddComponent<Bomsel::OnAnimatorEvents>();
  door->AddComponent<Bomsel::Scene5_Door>()->thisDoorType = type;

  // The door reaches 1.2 from its middle and the sign starts at 1.8 - 0.45 = 1.35, so the two do
  // not overlap.
  engine::GameObject* sign = Place("Table_" + name, {x + 1.8f, 1.0f, 0}, room);
  Sprite(*sign, {0.95f, 0.95f, 0.85f, 1}, {0.9f, 0.9f}, 1);
  engine::GameObject* face = Place("TableFace", {x + 1.8f, 1.0f, 0}, room);
  // The red share grows with the enum's number to tell the faces apart: number 3 gives 0.58. A
  // number above 10 would pass 1.
  Sprite(*face, {0.4f + 0.06f * static_cast<float>(type), 0.5f, 0.6f, 1}, {0.7f, 0.7f}, 2);
  face->SetActive(false);
  // Starts empty, to be filled in later. At 0.3 + 2.2 = 2.5 it stands above the door's top edge,
  // which is at 0.3 + 1.8 = 2.1.
  stage::Text(*Place("Number room", {x, kDoorY + 2.2f, 0}, room), "", 0.5f, 3);
  Place("PodnosPoint", {x + 1.8f, -0.6f, 0}, room);
  Sprite(*Place("Podnos_" + name, {x + 1.8f, -0.75f, 0}, room), {0.7f, 0.7f, 0.75f, 1},
         {1.0f, 0.15f}, 1);

  // Extras that belong to a single guest. The nosorog, coon, reserved and bomsel doors have none
  // and take the default.
  switch (type) {
    case DoorType::giraffe:
      Sprite(*Place("Jiraffe_papa", {x - 0.4f, 2.2f, 1}, room), {0.95f, 0.8f, 0.3f, 1},
             {0.8f, 3.0f}, 0);
      Sprite(*Place("WalllGiraffe", {x, 2.6f, 1}, room), {0.8f, 0.75f, 0.7f, 1}, {3.0f, 1.2f}, 0);
      break;
    case DoorType::lenivec:
      Effect("Door3_sleepParticle", {x + 0.6f, 2.2f, 0}, *room, {0.6f, 0.6f, 1, 1}, {0.6f, 0.6f});
      break;
    case DoorType::bizon:
      Effect("Effect_bizon", {x, 2.0f, 0}, *room, {0.6f, 0.4f, 0.2f, 1}, {1.2f, 0.5f});
      break;
    case DoorType::bober:
      Effect("water_effect", {x, -1.4f, 0}, *room, {0.3f, 0.6f, 1, 0.8f}, {2.0f, 0.4f});
      break;
    case DoorType::cat:
      Effect("Particle_Sing_01", {x + 0.8f, 2.2f, 0}, *room, {1, 0.5f, 0.8f, 1}, {0.5f, 0.5f});
      break;
    default:
      break;
  }
}

// The corridor's lines and sounds: the porter's, the guests', Tamsi's comments and answers, the
// taps', the finale's.
std::vector<std::string> Clips() {
  std::vector<std::string> clips = stage::Keys("kd-", 13, 34);
  // The same keys are stored with the things in BuildScene5, so both places must form them alike.
  for (const char* thing : kThings)
    clips.push_back(std::string("thing_") + thing);
  for (const char* clip :
       {"m-12", "m-1", "m-2", "m-3", "m-20", "m-22", "m-23", "richanie", "zevanie", "kd-41",
        "kd-42", "kd-43", "Кнопка нажималка", "Zvyk zaleta", "фейерверки", "звук фотоаппарата"})
    clips.push_back(clip);
  return clips;
}

}  // namespace

// The conditions are joined with &&, so the first one that fails ends the check and is the only
// one reported. The tables above give 8 guests, 1 family door and 7 things, which is enough for 5
// stops.
bool CheckCorridor(std::span<const DoorType> doors, std::size_t things, int stops) {
  const auto family = std::count(doors.begin(), doors.end(), DoorType::bomsel);
  // Signed, so that it compares with the int `stops` without conversion surprises.
  const auto guests = static_cast<std::ptrdiff_t>(doors.size()) - family;
  return stage::Require(guests >= stops, kScene,
                        "fewer than " + std::to_string(stops) + " guest doors") &&
         stage::Require(family == 1, kScene, "the family's door is not there exactly once") &&
         stage::Require(things >= static_cast<std::size_t>(stops) + 1, kScene,
                        "fewer than " + std::to_string(stops + 1) + " things to wish for");
}

void BuildScene5(engine::Scene&) {
  // The clips are looked at only when all the controllers are there.
  if (!story::CheckControllers("Scene5",
                               {"Character", "Door", "DoorGuest", "Thing", "Telega", "Foto"}) ||
      !story::CheckClips("Scene5", Clips())) {
    return;
  }
  if (!CheckCorridor(kDoors, std::size(kThings), kGuestStops))
    return;
  story::MakeCamera();
  Sprite(*Place("Corridor", {15, 0, 5}), {0.8f, 0.7f, 0.55f, 1}, {80, 12}, -20, "Background");
  Sprite(*Place("Carpet", {15, -4.6f, 5}), {0.6f, 0.2f, 0.25f, 1}, {80, 5.2f}, -19, "Background");
  // The rooms stand at 100, 105 and so on to 140, beyond the corridor backdrop, which ends at 15 +
  // 40 = 55.
  float x = 100;
  for (DoorType type : kDoors) {
    MakeDoor(type, x);
    x += 5;
  }

  const stage::Family family = stage::MakeFamily({-4.6f, -3.6f});
  // Moves Tamsi out of the family's row to the x of the porter's follow point, so she starts level
  // with it.
  family.tamsi->transform().set_position({-1.9f, -3.9f, 0});
  Bomsel::PlayerController* porter = stage::Character({"Pig_papa",
                                                       {0.6f, -3.1f},
                                                       {1.0f, 2.0f},
                                                       {0.95f, 0.65f, 0.7f, 1},
                                                       PlayerType::nonBomselCharacter});
  engine::GameObject& pig = porter->gameObject();
  // This point and the trolley are the porter's children and keep their distance from him as he
  // walks: 2.5 behind and 2.4 ahead.
  Place("FollowPointPig", {-1.9f, 0, 0}, &pig);
  Place("TelegaTargetPos", {3.0f, -1.0f, 0}, &pig);
  engine::GameObject* telega = Place("Telega_", {3.0f, -2.6f, 0}, &pig);
  Sprite(*telega, {0.45f, 0.45f, 0.5f, 1}, {3.4f, 1.0f}, 0);
  stage::AnimatorOf(*telega, "Telega");

  auto* scene = Place("Scene5", {0, 0, 0})->AddComponent<Bomsel::Scene5>();
  for (size_t i = 0; i < std::size(kThings); ++i) {
    const std::string name = std::string("Thing_") + kThings[i];
    // Fills rows of four from the bottom up. The sixth thing, i = 5, is in column 1 of row 1, at x
    // 2.6 and y -1.2.
    const float column = static_cast<float>(i % 4);
    const float row = static_cast<float>(i / 4);
    engine::GameObject* thing = Place(name, {1.8f + 0.8f * column, -1.8f + 0.6f * row, 0}, telega);
    // The colour shifts with the index. Red reaches 1 at i = 7, so a longer table needs smaller
    // steps.
    Sprite(*thing,
           {0.3f + 0.1f * static_cast<float>(i), 0.8f - 0.08f * static_cast<float>(i), 0.6f, 1},
           {0.6f, 0.45f}, 10);
    stage::Box(*thing, {0.6f, 0.45f});
    stage::AnimatorOf(*thing, "Thing");
    scene->list_Scene5_PodnosParams.push_back({name, thing, std::string("thing_") + kThings[i]});
  }
  story::MakeInGameOverlay();
  story::MakeFotoOverlay();
}

}  // namespace content
