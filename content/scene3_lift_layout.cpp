/*
 * Builds the lift cabin for a game in which passengers ask for floors. The list of rides drives
 * most of it: it decides which buttons get a phrase, which floors get a decoration on the doors
 * and which phrase clips must exist. Controllers, clips and rides are checked in that order before
 * anything is placed. After that the camera and the doors come first, because the panel hangs its
 * decorations on the doors and the game's script is finally added to the camera.
 */
#include "content/scene3_lift_layout.h"

#include <string>

#include "content/kit/characters.h"
#include "content/kit/checks.h"
#include "content/kit/overlays.h"
#include "content/kit/world.h"
#include "scenes/lift/scene3_lift_game.h"
#include "scenes/lift/scene3_lift_on_buttons.h"
#include "story/sorting/layer_worker.h"

namespace content {
namespace {

using Bomsel::PlayerType;

constexpr const char* kScene = "Scene3Lift";
// Sets both the number of buttons and the highest target allowed. ButtonAt and kPanelSize are laid
// out for six rows of two, so they have to change along with it.
constexpr int kFloors = 12;
constexpr int kFirstFloor = 1;
// The panel fits the close-up (2.7 units high) with room above it for the in-game button bar,
// so the camera looks a little above the panel's middle.
constexpr engine::Vector2 kPanel = {6.6f, 0.2f};
constexpr engine::Vector2 kPanelSize = {1.1f, 2.0f};
// With the close-up centred at y 0.4 the view runs from -0.95 to 1.75 and the panel from -0.8 to
// 1.2, which leaves 0.55 free above it and 0.15 below.
constexpr float kLookAbove = 0.2f;
constexpr engine::Vector2 kButton = {0.4f, 0.24f};
// Must stay larger than kButton in both directions, as the tap boxes are as large as the buttons.
// The gaps are now 0.08 across and 0.07 upwards.
constexpr engine::Vector2 kButtonStep = {0.48f, 0.31f};

// The phrase with which a passenger asks for `floor`; floors nobody asks for have none.
std::string PhraseOf(int floor) {
  // MakePanel and Clips both get the key from here, so the clip that is checked is the one the
  // button carries. An empty result also tells MakePanel to leave out the decoration.
  for (const Bomsel::Scene3_LiftGame::Ride& ride : Bomsel::Scene3_LiftGame::Rides()) {
    if (ride.floor == floor)
      return "lift_floor_" + std::to_string(floor);
  }
  return {};
}

}  // namespace

// Follows the lift through the rides, with `floor` as the level it has reached. Targets 3, 7, 5
// fail at the third ride, because 5 is not above 7. A repeated floor fails as well, so a button
// serves at most one ride. An empty list passes.
bool CheckLiftRides(const std::vector<Bomsel::Scene3_LiftGame::Ride>& rides) {
  int floor = kFirstFloor;
  for (const Bomsel::Scene3_LiftGame::Ride& ride : rides) {
    const std::string target =
        "the target floor " + std::to_string(ride.floor) + " of " + ride.speaker;
    // A target at or below the lift's floor would never be reached: the lift only climbs.
    if (!kit::Require(ride.floor > floor, kScene,
                      target + " is not above floor " + std::to_string(floor)) ||
        !kit::Require(ride.floor <= kFloors, kScene, target + " has no button on the panel")) {
      return false;
    }
    // The next target is measured from here, not from the first floor.
    floor = ride.floor;
  }
  return true;
}

namespace {

// Floors fill the panel from the bottom up, odd ones on the left and even ones on the right. Floor
// 1 gives column 0, row 0 and lands at (6.36, -0.575); floor 12 gives column 1, row 5 and lands at
// (6.84, 0.975). The 0.5 and 2.5 centre two columns and six rows on kPanel.
engine::Vector2 ButtonAt(int floor) {
  const int i = floor - 1;
  return {kPanel.x + kButtonStep.x * (static_cast<float>(i % 2) - 0.5f),
          kPanel.y + kButtonStep.y * (static_cast<float>(i / 2) - 2.5f)};
}

// Needs the doors to exist already, since the decorations become their children and follow them
// when they move.
void MakePanel(engine::GameObject& doors) {
  engine::GameObject* panel = kit::Place("ButtonsPanel", {kPanel.x, kPanel.y, 0});
  // The plate lies under the buttons, the digits (one order above the plate's) on them.
  kit::Sprite(*kit::Place("LiftGame_1", {kPanel.x, kPanel.y, 0}, panel),
              {.color = {0.3f, 0.3f, 0.35f, 1}, .size = kPanelSize, .order = 30, .layer = "back1"});
  kit::Point("PanelLookAtPoint", {kPanel.x, kPanel.y + kLookAbove, 0}, panel);
  for (int floor = 1; floor <= kFloors; ++floor) {
    const engine::Vector2 at = ButtonAt(floor);
    engine::GameObject* object =
        kit::Point("LiftButton_" + std::to_string(floor), {at.x, at.y, 0}, panel);
    kit::Sprite(*object, {.color = {0.85f, 0.8f, 0.5f, 1}, .size = kButton});
    kit::TapBox(*object, kButton);
    kit::AnimatorOf(*object, "LiftButton");
    auto* button = object->AddComponent<Bomsel::Scene3_Lift_OnButtons>();
    // The number ties the button to a ride's floor; the phrase stays empty on floors nobody asks
    // for.
    button->number = floor;
    button->phrase = PhraseOf(floor);
    kit::Text(*kit::Place("Digit_" + std::to_string(floor), {at.x, at.y, 0}, object),
              {.text = std::to_string(floor), .height = 0.18f});
    // Follows the same test as the phrase, so a floor in the rides has both or the button has
    // neither.
    if (!button->phrase.empty()) {
      engine::GameObject* decoration =
          kit::Point("DoorDecoration_" + std::to_string(floor), {0, 1.2f, 0}, &doors);
      // Red rises and blue falls with the floor, from 0.4 and 0.9 on floor 2 to 0.9 and 0.4 on
      // floor 12. Beyond floor 14 red would pass 1.
      kit::Sprite(*decoration, {.color = {0.3f + 0.05f * floor, 0.7f, 1.0f - 0.05f * floor, 1},
                                .size = {1.2f, 0.6f},
                                .order = -2});
      // The decorations share one spot on the doors, so they start hidden; two active at once
      // would cover each other. The button keeps the pointer to its own.
      decoration->SetActive(false);
      button->goDoorDecoration = decoration;
    }
  }
}

// The figures are about 0.2 apart, measured from half their widths: papa ends at x -7.65 and mama
// begins at -7.45. The last one ends at 5.9, just short of the panel's left edge at 6.05, so a
// wider or an added figure means shifting its neighbours.
void MakePassengers() {
  struct Passenger {
    const char* name;
    engine::Vector2 feet;
    engine::Vector2 size;
    engine::Color color;
    PlayerType type;
  };
  // Side by side across the cabin, none in front of another, from the family at the left to
  // the porter beside the panel; the feet at different depths.
  const Passenger passengers[] = {
      {"Bomsel_papa", {-8.1f, -3.6f}, {0.9f, 2.3f}, {0.3f, 0.4f, 0.75f, 1}, PlayerType::pApa},
      {"Bomsel_mama", {-7.05f, -4.1f}, {0.8f, 2.1f}, {0.85f, 0.4f, 0.55f, 1}, PlayerType::mama},
      {"Jiraffe_mama", {-6.05f, -3.0f}, {0.8f, 3.0f}, {0.95f, 0.8f, 0.3f, 1}, PlayerType::other},
      {"Jiraffe_son", {-5.15f, -3.6f}, {0.6f, 2.0f}, {0.95f, 0.85f, 0.4f, 1}, PlayerType::other},
      {"Tamsi", {-4.3f, -4.3f}, {0.7f, 1.4f}, {0.95f, 0.7f, 0.3f, 1}, PlayerType::tAmsi},
      {"Leo_grandpa", {-3.25f, -3.1f}, {1.0f, 2.0f}, {0.85f, 0.55f, 0.2f, 1}, PlayerType::other},
      {"Leo_son", {-2.2f, -3.8f}, {0.6f, 1.3f}, {0.9f, 0.65f, 0.3f, 1}, PlayerType::other},
      {"Ferlo", {-1.35f, -4.4f}, {0.7f, 1.4f}, {0.4f, 0.75f, 0.4f, 1}, PlayerType::ferlo},
      {"Dog_grandma", {-0.4f, -3.0f}, {0.8f, 1.8f}, {0.6f, 0.45f, 0.35f, 1}, PlayerType::other},
      {"Dog_grandpa", {0.65f, -3.4f}, {0.9f, 1.9f}, {0.5f, 0.4f, 0.3f, 1}, PlayerType::other},
      {"Dog_son", {1.6f, -4.0f}, {0.6f, 1.2f}, {0.7f, 0.55f, 0.4f, 1}, PlayerType::other},
      {"Cat_daughter", {2.45f, -3.9f}, {0.6f, 1.2f}, {0.75f, 0.75f, 0.75f, 1}, PlayerType::other},
      {"Cat_grandma", {3.35f, -3.1f}, {0.7f, 1.6f}, {0.65f, 0.65f, 0.7f, 1}, PlayerType::other},
      {"Cat_papa", {4.35f, -3.5f}, {0.8f, 1.9f}, {0.5f, 0.5f, 0.55f, 1}, PlayerType::other},
      {"Pig_grandpa",
       {5.45f, -3.3f},
       {0.9f, 1.8f},
       {0.95f, 0.65f, 0.7f, 1},
       PlayerType::nonBomselCharacter},
  };
  for (const Passenger& p : passengers) {
    Bomsel::PlayerController* figure = kit::Character({.name = p.name,
                                                       .feet = {p.feet.x, p.feet.y, 0},
                                                       .size = p.size,
                                                       .color = p.color,
                                                       .type = p.type,
                                                       .layer = "up1"});
    figure->gameObject().AddComponent<Bomsel::LayerWorker>();
  }
}

// The rides' lines and sounds: the porter's, the passengers' floors, Tamsi's answers, the lift's.
std::vector<std::string> Clips() {
  // Names are compared as written, so capitals and the Cyrillic names matter. The phrases pushed
  // for the rides cannot be empty, because PhraseOf searches the same list the floors come from.
  std::vector<std::string> clips = kit::Keys("kd-", 38, 51);
  for (const Bomsel::Scene3_LiftGame::Ride& ride : Bomsel::Scene3_LiftGame::Rides())
    clips.push_back(PhraseOf(ride.floor));
  for (const char* clip : {"m-8", "kd-117", "m-11", "lift_move", "lift_open", "lift_Close",
                           "кнопка лифта", "звук фотоаппарата"})
    clips.push_back(clip);
  return clips;
}

}  // namespace

void BuildScene3Lift(engine::Scene&) {
  if (!kit::CheckControllers("Scene3Lift",
                             {"Character", "Lift", "LiftCamera", "LiftButton", "Foto"}) ||
      !kit::CheckClips("Scene3Lift", Clips())) {
    return;
  }
  // Runs after the asset check, so a missing clip is reported before a wrong ride. Nothing has
  // been placed yet at this point.
  if (!CheckLiftRides(Bomsel::Scene3_LiftGame::Rides()))
    return;
  engine::GameObject* camera = kit::MakeCamera({.story_controller = true});
  kit::AnimatorOf(*camera, "LiftCamera");
  kit::Sprite(*kit::Place("Cabin", {0, 0, 5}), {.color = {0.78f, 0.74f, 0.66f, 1},
                                                .size = {17.8f, 10},
                                                .order = -20,
                                                .layer = "Background"});
  // Lies behind the doors with exactly their place and size, so opening doors uncover the hall and
  // no cabin wall. Change the two together.
  kit::Sprite(
      *kit::Place("Hall", {0, 0.1f, 4}),
      {.color = {0.55f, 0.7f, 0.6f, 1}, .size = {4.4f, 5.4f}, .order = -10, .layer = "Background"});
  engine::GameObject* doors = kit::Place("Lift", {0, 0.1f, 0});
  kit::Sprite(
      *doors,
      {.color = {0.6f, 0.62f, 0.7f, 1}, .size = {4.4f, 5.4f}, .order = -5, .layer = "back1"});
  kit::AnimatorOf(*doors, "Lift");
  engine::GameObject* display = kit::Place("FloorNumber", {0, 3.5f, 0});
  kit::Sprite(*kit::Place("FloorDisplay", {0, 3.5f, 0}),
              {.color = {0.1f, 0.1f, 0.1f, 1}, .size = {1.2f, 0.8f}, .layer = "back1"});
  // The starting text is written by hand and has to agree with kFirstFloor. Order 1 puts it on the
  // dark display.
  kit::Text(
      *display,
      {.text = "1", .height = 0.6f, .color = {255, 90, 60, 255}, .order = 1, .layer = "back1"});
  MakePanel(*doors);
  // The first two points lie in the doorway, the third at x -11, beyond the cabin's left edge at
  // -8.9.
  kit::Point("PointLiftOut", {0, -2.4f});
  kit::Point("PointLiftOut (1)", {0, -1.6f});
  kit::Point("PointLiftOut (2)", {-11, -1.6f});
  MakePassengers();
  // Added once the panel, the doors and the passengers exist, so whatever the script looks for on
  // being added is there.
  camera->AddComponent<Bomsel::Scene3_LiftGame>();
  // The lift opens as the last scene faded out: its script fades nothing in.
  kit::MakeFadeCover({.canvas = kit::MakeInGameBar()});
  kit::MakePhotoOverlay();
}

}  // namespace content
