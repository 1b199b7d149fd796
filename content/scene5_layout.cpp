/*
 * Builds the hotel corridor: a row of rooms with doors, the family, and the porter with a trolley
 * of things to hand out. Assets are checked first, then the numbers of doors and things, and a
 * failure leaves the scene empty. The tables of doors and things drive the rest, giving object
 * names, clip names and the list handed to the scene's script. The rooms are built away from the
 * starting place. What belongs to a room hangs under it, and the things hang under the trolley,
 * which hangs under the porter, so each group moves as one.
 */
#include "content/scene5_layout.h"

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include "content/kit/characters.h"
#include "content/kit/checks.h"
#include "content/kit/overlays.h"
#include "content/kit/world.h"
#include "engine/objects/particle_system.h"
#include "scenes/scene05/scene5.h"
#include "scenes/scene05/scene5_door.h"
#include "story/relay/on_animator_events.h"

namespace content {
namespace {

using Bomsel::DoorType;
using Bomsel::PlayerType;

constexpr const char* kScene = "Scene5";
// CheckCorridor asks for at least this many guest doors and one thing more than this. The tables
// below have 8 guest doors and 7 things.
constexpr int kGuestStops = 5;
constexpr float kDoorY = 0.3f;
// Around kDoorY this puts the door between y -1.5 and 2.1; the things on the trolley are stacked
// up to that lower edge.
constexpr engine::Vector2 kDoor = {2.4f, 3.6f};
// Also the tap box. Things stand 0.85 by 0.45 apart, so neighbouring boxes keep a gap of 0.05.
constexpr engine::Vector2 kThingSize = {0.8f, 0.4f};

// The order is the order of the rooms from left to right. The family's door must appear exactly
// once; the other entries count as guests.
const DoorType kDoors[] = {DoorType::nosorog, DoorType::giraffe,  DoorType::lenivec,
                           DoorType::bizon,   DoorType::bober,    DoorType::coon,
                           DoorType::cat,     DoorType::reserved, DoorType::bomsel};
// A name here becomes the object "Thing_<name>" and the clip "thing_<name>". A new one needs that
// clip, or the scene is not built.
const char* const kThings[] = {"towel", "cake", "flowers", "newspaper", "tea", "pillow", "soap"};
// What each thing is drawn as: its name, short enough to read on its box.
const char* const kThingsShown[] = {"towel", "cake", "flowers", "paper", "tea", "pillow", "soap"};
// Compares the lengths alone. The order must be kept by hand, since both tables are read with the
// same index.
static_assert(std::size(kThingsShown) == std::size(kThings));

// A hidden effect of a guest, shown when its door is tapped.
engine::GameObject* Effect(const char* name, engine::Vector3 at, engine::GameObject& room,
                           engine::Color color, engine::Vector2 size) {
  engine::GameObject* effect = kit::Place(name, at, &room);
  kit::Sprite(*effect, {.color = color, .size = size, .order = 5, .layer = "up1"});
  effect->AddComponent<engine::ParticleSystem>();
  // Hidden only after its parts are added; showing the effect takes just this object.
  effect->SetActive(false);
  return effect;
}

// Builds one room around x. The parts reach from x - 1.5 (the giraffe's wall) to x + 2.3 (the
// tray), so a spacing of 5 keeps neighbours apart. Names end in the door type's text, so a type
// used twice would give two objects of one name.
void MakeDoor(DoorType type, float x) {
  const std::string name = Bomsel::ToString(type);
  engine::GameObject* room = kit::Place("Room_" + name, {x, 0, 0});
  // Starts switched off, unlike the door's own animator below, so the room plays nothing until
  // this is enabled.
  kit::AnimatorOf(*room, "DoorGuest")->set_enabled(false);
  // Changes the door's colour and nothing else: the family's room gets a sign, a number and a tray
  // like the others.
  const bool family = type == DoorType::bomsel;

  engine::GameObject* door = kit::Place("Door_" + name, {x, kDoorY, 0}, room);
  kit::Sprite(*door, {.color = family ? engine::Color{0.85f, 0.6f, 0.2f, 1}
                                      : engine::Color{0.5f, 0.3f, 0.2f, 1},
                      .size = kDoor});
  kit::TapBox(*door, kDoor);
  kit::AnimatorOf(*door, "Door");
  door->AddComponent<Bomsel::OnAnimatorEvents>();
  door->AddComponent<Bomsel::Scene5_Door>()->thisDoorType = type;

  // The sign beside the door turns over with the door's "TurnTable": "Sign" is what the clip
  // turns, the plate and the guest's face on it.
  engine::GameObject* turn = kit::Place("Sign", {x + 1.8f, 1.0f, 0}, door);
  // The plate and the face share one spot, with the face one order higher. As the face starts
  // hidden, the sign first shows the bare plate.
  engine::GameObject* sign = kit::Place("Table_" + name, {x + 1.8f, 1.0f, 0}, turn);
  kit::Sprite(*sign, {.color = {0.95f, 0.95f, 0.85f, 1}, .size = {0.9f, 0.9f}, .order = 1});
  engine::GameObject* face = kit::Place("TableFace", {x + 1.8f, 1.0f, 0}, turn);
  kit::Sprite(*face, {.color = {0.4f + 0.06f * static_cast<float>(type), 0.5f, 0.6f, 1},
                      .size = {0.7f, 0.7f},
                      .order = 2});
  face->SetActive(false);
  // No text is given here, just the place: y 2.5, above the door's upper edge at 2.1.
  kit::Text(*kit::Place("Number room", {x, kDoorY + 2.2f, 0}, room), {.height = 0.5f, .order = 3});
  kit::Point("PodnosPoint", {x + 1.8f, -0.6f, 0}, room);
  kit::Sprite(*kit::Place("Podnos_" + name, {x + 1.8f, -0.75f, 0}, room),
              {.color = {0.7f, 0.7f, 0.75f, 1}, .size = {1.0f, 0.15f}, .order = 1});

  // Extras for single guests. A type without a case gets the plain room, so a new type needs no
  // entry here unless it has an effect.
  switch (type) {
    case DoorType::giraffe:
      // Stands from y 0.7 to 3.7 and so rises 1.6 above the door's upper edge.
      kit::Sprite(*kit::Place("Jiraffe_papa", {x - 0.4f, 2.2f, 1}, room),
                  {.color = {0.95f, 0.8f, 0.3f, 1}, .size = {0.8f, 3.0f}});
      kit::Sprite(*kit::Place("WalllGiraffe", {x, 2.6f, 1}, room),
                  {.color = {0.8f, 0.75f, 0.7f, 1}, .size = {3.0f, 1.2f}});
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
  std::vector<std::string> clips = kit::Keys("kd-", 13, 34);
  // Built from the same table as the objects, so the clip names checked here match the ones put
  // into the script's list.
  for (const char* thing : kThings)
    clips.push_back(std::string("thing_") + thing);
  for (const char* clip :
       {"m-12", "m-1", "m-2", "m-3", "m-20", "m-22", "m-23", "richanie", "zevanie", "kd-41",
        "kd-42", "kd-43", "Кнопка нажималка", "Zvyk zaleta", "фейерверки", "звук фотоаппарата"})
    clips.push_back(clip);
  return clips;
}

}  // namespace

// The conditions are joined with &&, so the first failure ends the check and later ones are not
// reported. For this scene it sees 8 guests against 5, one family door, and 7 things against 6.
bool CheckCorridor(std::span<const DoorType> doors, std::size_t things, int stops) {
  const auto family = std::count(doors.begin(), doors.end(), DoorType::bomsel);
  const auto guests = static_cast<std::ptrdiff_t>(doors.size()) - family;
  return kit::Require(guests >= stops, kScene,
                      "fewer than " + std::to_string(stops) + " guest doors") &&
         kit::Require(family == 1, kScene, "the family's door is not there exactly once") &&
         kit::Require(things >= static_cast<std::size_t>(stops) + 1, kScene,
                      "fewer than " + std::to_string(stops + 1) + " things to wish for");
}

void BuildScene5(engine::Scene&) {
  if (!kit::CheckControllers("Scene5",
                             {"Character", "Door", "DoorGuest", "Thing", "Telega", "Foto"}) ||
      !kit::CheckClips("Scene5", Clips())) {
    return;
  }
  if (!CheckCorridor(kDoors, std::size(kThings), kGuestStops))
    return;
  kit::MakeCamera({.story_controller = true});
  kit::Sprite(
      *kit::Place("Corridor", {15, 0, 5}),
      {.color = {0.8f, 0.7f, 0.55f, 1}, .size = {80, 12}, .order = -20, .layer = "Background"});
  kit::Sprite(
      *kit::Place("Carpet", {15, -4.6f, 5}),
      {.color = {0.6f, 0.2f, 0.25f, 1}, .size = {80, 5.2f}, .order = -19, .layer = "Background"});
  // The rooms stand at x 100 to 140, past the corridor's right end at 55, so no door is in front
  // of the backdrop until its room is moved there.
  float x = 100;
  for (DoorType type : kDoors) {
    MakeDoor(type, x);
    x += 5;
  }

  kit::MakeFamily({.looks = kit::kRoomLooks,
                   .papa = {-4.6f, -3.6f, 0},
                   .mama = {-3.6f, -3.6f, 0},
                   .girl = {-1.9f, -3.9f, 0},
                   .boy = {-1.6f, -3.6f, 0}});
  Bomsel::PlayerController* porter = kit::Character({.name = "Pig_papa",
                                                     .feet = {0.6f, -3.1f, 0},
                                                     .size = {1.0f, 2.0f},
                                                     .color = {0.95f, 0.65f, 0.7f, 1},
                                                     .type = PlayerType::nonBomselCharacter});
  // The points and the trolley become the porter's children and travel with him.
  engine::GameObject& pig = porter->gameObject();
  kit::Point("FollowPointPig", {-1.9f, 0, 0}, &pig);
  kit::Point("TelegaTargetPos", {3.0f, -1.0f, 0}, &pig);
  engine::GameObject* telega = kit::Place("Telega_", {3.0f, -2.6f, 0}, &pig);
  kit::Sprite(*telega, {.color = {0.45f, 0.45f, 0.5f, 1}, .size = {3.4f, 1.0f}});
  kit::AnimatorOf(*telega, "Telega");

  // Added before the things, because the loop below fills its list; at the moment it is added the
  // list is still empty.
  auto* scene = kit::Place("Scene5", {0, 0, 0})->AddComponent<Bomsel::Scene5>();
  for (size_t i = 0; i < std::size(kThings); ++i) {
    const std::string name = std::string("Thing_") + kThings[i];
    // Four to a row, the first row at the bottom: the soap, index 6, gets column 2, row 1 and
    // stands at (3.45, -1.7). The second row's upper edge is exactly -1.5, so a third row would
    // cover the doors.
    const float column = static_cast<float>(i % 4);
    const float row = static_cast<float>(i / 4);
    // In the trolley, two rows under the doors' lower edge (-1.5), so that a door the trolley
    // stops before is not hidden where a thing stands.
    engine::GameObject* thing =
        kit::Place(name, {1.75f + 0.85f * column, -2.15f + 0.45f * row, 0}, telega);
    // Red climbs by 0.1 with the index and reaches 1 at index 7, so more than eight things would
    // need another formula.
    kit::Sprite(*thing, {.color = {0.3f + 0.1f * static_cast<float>(i),
                                   0.8f - 0.08f * static_cast<float>(i), 0.6f, 1},
                         .size = kThingSize,
                         .order = 10,
                         // Drawn as what it is: the object names share their prefix.
                         .picture = kThingsShown[i]});
    kit::TapBox(*thing, kThingSize);
    kit::AnimatorOf(*thing, "Thing");
    // The entry ties together the object's name, the object and its clip. It must use the same
    // index for the three, or a thing would be called by another one's name.
    scene->list_Scene5_PodnosParams.push_back({name, thing, std::string("thing_") + kThings[i]});
  }
  kit::MakeFadeCover({.canvas = kit::MakeInGameBar()});
  kit::MakePhotoOverlay();
}

}  // namespace content
