// Sections: the road (points, markers, triggers), the cars, the coins, the instruments (clock,
// score, wheel, rain), the controls (menu, dashboard, steering), the result screen, and the
// layout that wires them to the drive's controllers.
#include "content/car_ride_drive_layout.h"

#include <array>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "content/car_ride_parts.h"
#include "content/kit/characters.h"
#include "content/kit/overlays.h"
#include "content/kit/ui.h"
#include "content/kit/world.h"
#include "engine/io/resources.h"
#include "engine/objects/scene.h"
#include "engine/ui/graphic.h"
#include "scenes/car_ride/c_allive.h"
#include "scenes/car_ride/c_bonus_coins.h"
#include "scenes/car_ride/c_car.h"
#include "scenes/car_ride/c_car_signal.h"
#include "scenes/car_ride/c_coins_dell.h"
#include "scenes/car_ride/c_game.h"
#include "scenes/car_ride/c_main_scr.h"
#include "scenes/car_ride/c_paenl.h"
#include "scenes/car_ride/c_second.h"
#include "scenes/car_ride/c_smoke_for_car.h"
#include "scenes/car_ride/c_stars.h"
#include "scenes/car_ride/c_street.h"
#include "scenes/car_ride/c_timer.h"
#include "scenes/car_ride/result_final.h"
#include "scenes/car_ride/result_of_the_game.h"
#include "scenes/car_ride/result_screen_show.h"
#include "scenes/scene01/scene1_car_game_controller.h"

namespace content {
namespace {

using car_ride::Effect;
using Lane = Bomsel::c_Second::me_positionPlayer;

// Builds the whole drive scene in code. BuildCarRideDrive creates three controllers (c_Second,
// c_game and c_paenl), links them to each other, and passes them by reference to the section
// builders, which place objects and store pointers to them in the controllers' fields. The
// controllers are thus the state the sections share, and they have to exist before the first
// section runs. Tables of lanes, car kinds and lamps drive the repeated parts, and several of them
// are matched by index alone.
constexpr float kFamilyX = 4;
// The lanes lie 2 units apart in z, so colliders 1 deep in neighbouring lanes can't meet: the
// centre lane's cars span -0.5 to 0.5 and the top lane's 1.5 to 2.5.
constexpr float kCarDepth = 1;
// Waiting place of the mission cars, well outside the view, which is 17.8 by 10 units around the
// origin.
constexpr engine::Vector3 kIdle = {-30, -10, 10};
constexpr engine::Color kStar = {1, 0.85f, 0.1f, 1};

// A lane's height on the screen and its depth. The name is the prefix of the objects made for the
// lane, such as top_line, top_0 and top_center.
struct LaneData {
  Lane lane;
  const char* name;
  float y;
  float z;
};
constexpr LaneData kLanes[] = {
    {Lane::top, "top", 1.3f, 2}, {Lane::center, "center", 0, 0}, {Lane::down, "down", -1.3f, -2}};

// Returns a reference into the controller, so callers fill its own list. A lane value other than
// top or down ends up with the centre list.
Bomsel::c_Second::Points& PointsOf(Bomsel::c_Second& second, Lane lane) {
  switch (lane) {
    case Lane::top:
      return second.ml_topRoadPoints;
    case Lane::down:
      return second.ml_downRoadPoints;
    default:
      return second.ml_centerRoadPoints;
  }
}

// ---- The road

void BuildRoad(Bomsel::c_Second& second) {
  // The three backdrops share one depth and are stacked by order. The road reaches down to y -2.3
  // and the verge up to -2.2; the road's order of -9 against -10 puts it on top in that strip.
  kit::Sprite(*kit::Place("sky", {0, 3.7f, 9}), {.color = {0.45f, 0.7f, 0.9f, 1},
                                                 .size = {17.8f, 2.6f},
                                                 .order = -10,
                                                 .layer = "Background"});
  kit::Sprite(*kit::Place("road", {0, 0, 9}), {.color = {0.38f, 0.38f, 0.4f, 1},
                                               .size = {17.8f, 4.6f},
                                               .order = -9,
                                               .layer = "Background"});
  kit::Sprite(*kit::Place("verge", {0, -3.6f, 9}), {.color = {0.35f, 0.6f, 0.3f, 1},
                                                    .size = {17.8f, 2.8f},
                                                    .order = -10,
                                                    .layer = "Background"});
  // The points aren't sorted by x: 0 and 2 lie beyond the left and right edges of the view, 1 and
  // 3 just either side of the middle. The index is the point's place in the controller's list, so
  // reordering these values changes which point a given index means.
  constexpr float kPointX[] = {-14, -1, 14, 1};
  for (const LaneData& lane : kLanes) {
    // The line lies half a lane spacing (1.3 / 2 = 0.65) below the lane's middle, on its lower
    // edge: at 0.65 for the top lane and -0.65 for the centre one.
    kit::Sprite(*kit::Place(std::string(lane.name) + "_line", {0, lane.y - 0.65f, 8.5f}),
                {.color = {0.9f, 0.9f, 0.9f, 1},
                 .size = {17.8f, 0.05f},
                 .order = -8,
                 .layer = "Background"});
    // Emptied first, so that each lane's list holds exactly the four points made here.
    PointsOf(second, lane.lane).clear();
    for (int i = 0; i < 4; ++i) {
      engine::GameObject* point = kit::Point(std::string(lane.name) + "_" + std::to_string(i),
                                             {kPointX[i], lane.y, lane.z});
      PointsOf(second, lane.lane).push_back(&point->transform());
    }
    // The lane's two occupancy triggers, touched by the top of a car and by no coin.
    for (const auto& [suffix, x] : {std::pair{"_center", -6.0f}, std::pair{"_B", 8.0f}}) {
      engine::GameObject* trigger =
          kit::Point(std::string(lane.name) + suffix, {x, lane.y + 0.45f, lane.z});
      // The trigger spans 0.4 to 0.5 above the lane's middle. A mission car's collider reaches 0.5
      // and the family car's 0.55, so both touch it; a coin's reaches 0.25 and passes below.
      // Changing a collider's height has to respect this gap.
      kit::Collider(*trigger, {.size = {0.2f, 0.1f, 0.5f}, .trigger = true});
      auto* street = trigger->AddComponent<Bomsel::c_street>();
      street->poin = trigger;
      street->scnd_scr = &second;
    }
    // Where the coin row leaves the road.
    kit::Collider(*kit::Place(std::string(lane.name) + "_start", {-10, lane.y, lane.z}),
                  {.size = {0.2f, 0.6f, 0.5f}});
  }
  // These repeat the heights and depths of kLanes at the family car's x, so a lane moved in the
  // table has to be moved here as well.
  second.pos_top = kit::Place("pos_top", {kFamilyX, 1.3f, 2});
  second.pos_center = kit::Place("pos_center", {kFamilyX, 0, 0});
  second.pos_down = kit::Place("pos_down", {kFamilyX, -1.3f, -2});
  second.pos_idle = kit::Place("pos_idle", kIdle);
}

// ---- The cars

struct CarKind {
  // Serves as the car's tag and, with a number added, as its name: bus1, bus2, bus3.
  const char* tag;
  engine::Color color;
  const char* horn;
};
// The order is shared with kCarsOfKind and with the horn array in BuildMissionCars, whose entries
// are handed out by fixed index. A kind moved here alone would get another kind's count and horn.
constexpr CarKind kKinds[] = {{"bus", {0.95f, 0.6f, 0.1f, 1}, "horn bus"},
                              {"mail", {0.9f, 0.85f, 0.2f, 1}, "horn mail"},
                              {"police", {0.95f, 0.95f, 0.95f, 1}, "horn police"},
                              {"traveler", {0.6f, 0.4f, 0.25f, 1}, "horn traveler"},
                              {"racing", {0.85f, 0.15f, 0.15f, 1}, "horn racing"}};
// The thirteen mission cars, by kind: 3 buses, 2 mail vans, 3 police cars, 2 travellers, 3 racers.
constexpr int kCarsOfKind[] = {3, 2, 3, 2, 3};

// Builds the player's car with its swappable parts and returns it, so that the family can be
// seated in it. Most parts go to the car's own component; the two roof pieces go to the dashboard
// controller.
engine::GameObject* BuildFamilyCar(Bomsel::c_Second& second, Bomsel::c_paenl& panel) {
  engine::GameObject* car = kit::Place("car", {kFamilyX, 0, 0});
  kit::Sprite(*car, {.color = {0.2f, 0.35f, 0.85f, 1}, .size = {2.4f, 1.1f}, .order = 5});
  kit::Collider(*car, {.size = {2.4f, 1.1f, kCarDepth}});
  kit::AnimatorOf(*car, "CarRide/FamilyCar");
  auto* parts = car->AddComponent<Bomsel::c_car>();
  // Children are placed in scene coordinates, hence the car's x is added. The y and z offsets are
  // used as they are because the car starts at 0 in both; a different starting lane would need
  // them added too.
  const auto part = [&](const char* name, engine::Vector3 offset, engine::Vector2 size,
                        engine::Color color, bool shown) {
    engine::GameObject* object = kit::Place(name, {kFamilyX + offset.x, offset.y, offset.z}, car);
    kit::Sprite(*object, {.color = color, .size = size, .order = 6});
    // Parts for another state of the car are built now but left inactive, such as the new window
    // that lies exactly over the old one.
    object->SetActive(shown);
    return object;
  };
  parts->ob_winOld = part("winOld", {0.3f, 0.25f, 0}, {0.7f, 0.35f}, {0.7f, 0.85f, 1, 1}, true);
  parts->ob_winNew = part("winNew", {0.3f, 0.25f, 0}, {0.7f, 0.35f}, {0.5f, 0.7f, 0.95f, 1}, false);
  parts->ob_winDOWN = part("winDown", {0.3f, 0.1f, 0}, {0.7f, 0.1f}, {0.4f, 0.4f, 0.5f, 1}, false);
  parts->ob_roof = part("roof", {0, 0.65f, 0}, {2.2f, 0.25f}, {0.15f, 0.2f, 0.5f, 1}, false);
  parts->ob_carOpenKapot =
      part("kapotOpen", {-1.2f, 0.5f, 0}, {0.5f, 0.6f}, {0.2f, 0.3f, 0.7f, 1}, false);
  panel.ob_roof1 = part("roof1", {-0.6f, 0.6f, 0}, {0.5f, 0.1f}, {0.1f, 0.1f, 0.1f, 1}, true);
  panel.ob_roof2 = part("roof2", {0.6f, 0.6f, 0}, {0.5f, 0.1f}, {0.1f, 0.1f, 0.1f, 1}, true);
  parts->aud_fafa = Effect(*car, "horn");
  parts->aud_HoodUp = Effect(*car, "hood up");
  parts->aud_HoodDown = Effect(*car, "hood down");
  parts->panel_scr = &panel;
  // Both controllers hold the same car, so replacing it means setting both pointers.
  second.ob_car = car;
  panel.ob_car = car;
  return car;
}

// The family seated in the car, their heads over its roof, and the controller of their poses.
void SeatFamily(engine::GameObject& car) {
  const kit::FamilyLooks& looks = kit::kStoryLooks;
  // The four seats run from x 3.25 to 4.75 in steps of 0.5, within the car body's 2.8 to 5.2.
  float x = kFamilyX - 0.75f;
  // Taken by value, so that the scaling changes this copy and not the shared looks.
  for (kit::MemberLook seated : {looks.papa, looks.mama, looks.boy, looks.girl}) {
    seated.size = seated.size * 0.45f;
    // Order 4 is behind the body's 5, so the car hides what lies below its roof line.
    kit::FamilyMember({.look = seated, .feet = {x, 0, 0}, .order = 4, .parent = &car});
    x += 0.5f;
  }
  kit::Point("FamilyPoses", {0, 0, 0})->AddComponent<Bomsel::Scene1_CarGameController>();
}

void BuildMissionCars(Bomsel::c_Second& second) {
  // One set of five horns serves all the mission cars, while each car gets an engine sound of its
  // own.
  engine::GameObject* horns = kit::Place("TrafficHorns", {0, 0, 0});
  std::array<engine::AudioSource*, 5> horn{};
  for (size_t k = 0; k < horn.size(); ++k)
    horn[k] = Effect(*horns, kKinds[k].horn);
  for (size_t k = 0; k < std::size(kKinds); ++k) {
    for (int n = 1; n <= kCarsOfKind[k]; ++n) {
      // All the cars start on the same spot, stacked at the waiting place.
      engine::GameObject* car = kit::Place(kKinds[k].tag + std::to_string(n), kIdle);
      // The tag carries the kind without the number, so cars of one kind share it.
      car->tag = kKinds[k].tag;
      kit::Sprite(*car, {.color = kKinds[k].color, .size = {2.2f, 1}, .order = 4});
      kit::Collider(*car, {.size = {2.2f, 1, kCarDepth}});
      // The body carries the car's animator and its sounds; it comes first of the children, so
      // it is the car's child animator.
      engine::GameObject* body = kit::Place("body", kIdle, car);
      kit::AnimatorOf(*body, "CarRide/MissionCar");
      auto* signal = body->AddComponent<Bomsel::c_carSignal>();
      // Each car receives all five horns whatever its kind. The indices follow kKinds: 0 bus, 1
      // mail, 2 police, 3 traveler, 4 racing.
      signal->audBusFafa = horn[0];
      signal->audMailFafa = horn[1];
      signal->audPolicFafa = horn[2];
      signal->audTravFafa = horn[3];
      signal->audRacFafa = horn[4];
      signal->sound_car = Effect(*body, "engine", true);
      signal->ob_car = car;
      signal->scnd_scr = &second;

      // At the car's right end: the smoke covers 0.9 to 1.9 from the car's middle, overlapping the
      // body, which ends at 1.1.
      engine::GameObject* smoke =
          kit::Place("smoke", {kIdle.x + 1.4f, kIdle.y + 0.2f, kIdle.z}, car);
      kit::Sprite(*smoke, {.color = {0.6f, 0.6f, 0.6f, 0.8f}, .size = {1, 0.8f}, .order = 7});
      kit::AnimatorOf(*smoke, "CarRide/Smoke");
      smoke->SetActive(false);
      // The component sits on the car and not on the smoke, since the smoke itself starts
      // inactive.
      auto* smoking = car->AddComponent<Bomsel::c_smokeForCar>();
      smoking->ob_car = car;
      smoking->ob_smoke = smoke;
      smoking->scnd_scr = &second;

      engine::GameObject* row = kit::Place("Stars", {kIdle.x, kIdle.y + 0.9f, kIdle.z}, car);
      auto* stars = car->AddComponent<Bomsel::c_stars>();
      engine::GameObject* star[3];
      for (int i = 0; i < 3; ++i) {
        // The stars stand at -1, 0 and 1 from the car's middle, and i + 1 makes their names star1
        // to star3, matching the fields filled below.
        star[i] = kit::Point("star" + std::to_string(i + 1),
                             {kIdle.x - 1 + i, kIdle.y + 0.9f, kIdle.z}, row);
        kit::Sprite(*star[i], {.color = kStar, .size = {0.4f, 0.4f}, .order = 9});
      }
      stars->star1 = star[0];
      stars->star2 = star[1];
      stars->star3 = star[2];
      stars->sec_scr = &second;
      stars->ob_car = car;
      // Appended in table order, so in a list that starts empty bus1 comes first and racing3 last.
      // Nothing is cleared here, unlike the road points, so a second call would add the cars
      // again.
      second.ml_missionCars.push_back(car);
    }
  }
}

// ---- The coins

void BuildCoins(Bomsel::c_Second& second) {
  // A single coin is built, far outside the view, and handed to the row maker below.
  engine::GameObject* coin = kit::Place("coin", {-50, 20, 0});
  kit::Sprite(*coin, {.color = kStar, .size = {0.5f, 0.5f}, .order = 8, .picture = "coin"});
  kit::Collider(*coin, {.size = {0.5f, 0.5f, 0.5f}, .trigger = true});
  engine::GameObject* picture = kit::Place("coinPicture", {-50, 20, 0}, coin);
  kit::AnimatorOf(*picture, "CarRide/Coin");
  auto* pickup = coin->AddComponent<Bomsel::c_coinsDell>();
  pickup->star = coin;
  // The pickup knows both the coin, which has the collider, and its child, which has the animator.
  pickup->star1 = picture;
  pickup->audStar = Effect(*coin, "coin");

  engine::GameObject* coins = kit::Place("Coins", {0, 0, 0});
  // Its clip asks for a coin row every 4 s.
  kit::AnimatorOf(*coins, "CarRide/CoinTimer");
  auto* rows = coins->AddComponent<Bomsel::c_bonusCoins>();
  rows->coins = coin;
  rows->second_scr = &second;
  // The row's parent stands at the coin's x of -50, also out of view.
  rows->cointsParent = kit::Place("CoinRow", {-50, 0, 0});
}

// ---- The instruments

Bomsel::DigitSprites ScoreDigits() {
  // White digits, used by both the score panel and the result screen, so that the two look alike.
  return Bomsel::MakeDigitSprites({1, 1, 1, 1});
}

// Makes one digit place of the score panel. Its renderer is switched off while the object stays
// active, so nothing shows until the renderer is enabled.
engine::SpriteRenderer* Digit(const char* name, engine::Vector3 at, engine::GameObject* parent) {
  engine::SpriteRenderer* digit =
      kit::Sprite(*kit::Place(name, at, parent),
                  {.color = {1, 1, 1, 1}, .size = {0.5f, 0.7f}, .order = 40, .layer = "up4"});
  digit->set_enabled(false);
  return digit;
}

// Builds the clock, score panel, steering wheel and rain, and connects each to the component that
// drives it. On the shared layer the order numbers stack them: backgrounds at 30, the clock hand
// at 31, digits at 40, star and coin icons at 41.
void BuildInstruments(Bomsel::c_Second& second) {
  engine::GameObject* clock = kit::Place("Clock", {0, 4.2f, 0});
  kit::Sprite(
      *clock,
      {.color = {0.95f, 0.95f, 0.9f, 1}, .size = {1.4f, 1.4f}, .order = 30, .layer = "up4"});
  // The hand is 0.6 long with its middle 0.25 above the clock's, so it runs from 4.15 to 4.75 and
  // its lower end covers the centre. strelkaStart marks that centre, at 4.2, for the timer.
  engine::GameObject* hand = kit::Place("strelka", {0, 4.45f, 0}, clock);
  kit::Sprite(*hand,
              {.color = {0.1f, 0.1f, 0.1f, 1}, .size = {0.1f, 0.6f}, .order = 31, .layer = "up4"});
  auto* timer = clock->AddComponent<Bomsel::c_timer>();
  timer->strelka = &hand->transform();
  timer->startPosStrelka = &kit::Place("strelkaStart", {0, 4.2f, 0}, clock)->transform();
  timer->sec_scr = &second;

  engine::GameObject* panel = kit::Place("ScorePanel", {-6.5f, 4.2f, 0});
  kit::Sprite(
      *panel,
      {.color = {0.1f, 0.2f, 0.4f, 0.8f}, .size = {3.6f, 1.2f}, .order = 30, .layer = "up4"});
  auto* score = panel->AddComponent<Bomsel::resulOfTheGame>();
  engine::GameObject* star = kit::Place("scoreStar", {-7.8f, 4.2f, 0}, panel);
  kit::Sprite(*star, {.color = kStar, .size = {0.6f, 0.6f}, .order = 41, .layer = "up4"});
  score->anim_star = kit::AnimatorOf(*star, "CarRide/ScoreStar");
  // The field ending in 1 is the tens digit and stands on the left: 12 reads correctly with 1 in
  // result_1 and 2 in result. The coin digits and the result screen follow the same rule.
  score->result_1 = Digit("score_tens", {-7.2f, 4.2f, 0}, panel);
  score->result = Digit("score_units", {-6.6f, 4.2f, 0}, panel);
  kit::Sprite(*kit::Place("coinIcon", {-5.9f, 4.2f, 0}, panel),
              {.color = kStar, .size = {0.4f, 0.4f}, .order = 41, .layer = "up4"});
  score->resultCoins1 = Digit("coins_tens", {-5.4f, 4.2f, 0}, panel);
  score->resultCoins = Digit("coins_units", {-4.8f, 4.2f, 0}, panel);
  score->digits = ScoreDigits();
  score->aud_str = Effect(*panel, "score");
  score->mainPanel = panel;

  engine::GameObject* wheel = kit::Place("ruder", {3.4f, -3.6f, 0});
  kit::Sprite(
      *wheel,
      {.color = {0.15f, 0.15f, 0.15f, 1}, .size = {1.4f, 1.4f}, .order = 30, .layer = "up4"});
  second.animRuder = kit::AnimatorOf(*wheel, "CarRide/Wheel");

  engine::GameObject* rain = kit::Place("rain", {0, 0, -1});
  // A tinted sheet over the whole view, on layer up3, while the instruments are on up4.
  kit::Sprite(
      *rain,
      {.color = {0.25f, 0.4f, 0.85f, 0.45f}, .size = {17.8f, 10}, .order = 50, .layer = "up3"});
  kit::AnimatorOf(*rain, "CarRide/Rain");
  // The rain starts switched off, and the controller gets the object itself to switch.
  rain->SetActive(false);
  second.ob_rain = rain;
}

// ---- The controls

engine::AudioSource* Voice(engine::GameObject& object, int line) {
  auto* source = object.AddComponent<engine::AudioSource>();
  // The English line until the ride state has chosen its set.
  source->set_clip(engine::Resources::Current().LoadClip(
      car_ride::VoiceFolder(Bomsel::C_Enums::me_Local::ENG) + "teacher-" + std::to_string(line)));
  return source;
}

// Builds the menu button, the six lamps with their buttons, the two steering buttons, the text
// field and the drive's sounds. The menu button is a sprite with a collider in the scene; the
// others to be pressed are on the canvas.
void BuildControls(Bomsel::c_Second& second, Bomsel::c_paenl& panel) {
  engine::GameObject* menu = kit::Place("menu", {7.9f, 4.4f, 0});
  // The tag is what marks this object as the menu button, so it should not be changed here alone.
  menu->tag = "buttonMenu";
  kit::Sprite(*menu,
              {.color = {0.9f, 0.9f, 0.9f, 1}, .size = {1.4f, 0.8f}, .order = 30, .layer = "up4"});
  kit::Collider(*menu, {.size = {1.4f, 0.8f, 1}});

  engine::GameObject* canvas = kit::MakeCanvas("Canvas");
  // One row for each lamp and its button. The faces and lamps tables below are read with the same
  // index, so a row added or moved here has to be added or moved in both.
  const struct {
    const char* button;
    const char* colour;
    const char* label;
    engine::Color on;
    engine::Color off;
  } dashboard[] = {
      {"Buttongreenbutton", "green", "window", {0.2f, 0.9f, 0.3f, 1}, {0.1f, 0.4f, 0.15f, 1}},
      {"Buttonbluebutton", "blue", "radio", {0.3f, 0.5f, 1, 1}, {0.1f, 0.2f, 0.45f, 1}},
      {"Buttonredbutton", "red", "roof", {1, 0.25f, 0.2f, 1}, {0.45f, 0.1f, 0.1f, 1}},
      {"Buttonpurplebutton", "purple", "horn", {0.75f, 0.3f, 0.95f, 1}, {0.35f, 0.15f, 0.45f, 1}},
      {"Buttonyellow", "yellow", "bonnet", {1, 0.9f, 0.2f, 1}, {0.45f, 0.4f, 0.1f, 1}},
      {"Buttonorangebutton", "orange", "wiper", {1, 0.6f, 0.15f, 1}, {0.45f, 0.25f, 0.05f, 1}}};
  // Each lamp's lit and unlit face, in the order of the table.
  Bomsel::RideSprite* faces[][2] = {
      {&panel.greenOn, &panel.greenOff},   {&panel.blueOn, &panel.blueOff},
      {&panel.redOn, &panel.redOff},       {&panel.purpleOn, &panel.purpleOff},
      {&panel.yellowOn, &panel.yellowOff}, {&panel.orangeOn, &panel.orangeOff}};
  // Pointers to the panel's fields, so the loop can store each lamp in its own field without a
  // case for each colour.
  Bomsel::c_paenl::Object* lamps[] = {&panel.ob_bt_green,  &panel.ob_bt_blue,
                                      &panel.ob_bt_red,    &panel.ob_bt_purple,
                                      &panel.ob_bt_yellow, &panel.ob_bt_orange};
  for (size_t i = 0; i < std::size(dashboard); ++i) {
    const std::string colour = dashboard[i].colour;
    *faces[i][0] = {colour + "On", dashboard[i].on};
    *faces[i][1] = {colour + "Off", dashboard[i].off};
    // Six columns from x -7.4 to 0.1. On the canvas they become 960 - 799.2 = 160.8 up to 970.8
    // pixels, 162 apart, which leaves 12 pixels between buttons 150 wide.
    const float x = -7.4f + 1.5f * static_cast<float>(i);
    engine::GameObject* lamp = kit::Place(colour + "Button", {x, -3.5f, 0});
    // The lamp starts with its unlit face, while its button has the lit colour from the beginning.
    Bomsel::ShowSprite(
        kit::Sprite(*lamp,
                    {.color = dashboard[i].off, .size = {1.2f, 0.5f}, .order = 30, .layer = "up4"}),
        *faces[i][1]);
    *lamps[i] = lamp;
    // The button under its lamp: 108 pixels a unit from the screen's middle.
    kit::MakeButton(*canvas, dashboard[i].button,
                    {.anchor = {0, 0},
                     .position = {960 + x * 108, 60},
                     .size = {150, 80},
                     .color = dashboard[i].on,
                     .label = dashboard[i].label});
  }

  // The object names speak of left and right, but this one steers up and the next one down, as
  // their labels say. Both hang from the lower right corner; with centres 140 pixels apart and a
  // height of 110, they leave a gap of 30.
  kit::MakeButton(*canvas, "ButtonLeftSideRul",
                  {.anchor = {1, 0},
                   .position = {-120, 250},
                   .size = {180, 110},
                   .color = {0.9f, 0.9f, 0.9f, 1},
                   .label = "up"});
  kit::MakeButton(*canvas, "ButtonRightSideRul",
                  {.anchor = {1, 0},
                   .position = {-120, 110},
                   .size = {180, 110},
                   .color = {0.9f, 0.9f, 0.9f, 1},
                   .label = "down"});
  // Has to be created with a rectangle transform, because rectTransform() is dereferenced below
  // without a check.
  engine::GameObject* taps = engine::GameObject::Create("TextTest2", engine::TransformKind::Rect);
  taps->transform().SetParent(&canvas->transform(), false);
  engine::RectTransform& rect = *taps->rectTransform();
  // With both anchors and the pivot at the upper left corner, sizeDelta is the plain size and the
  // position counts from that corner: 20 pixels right and 150 down.
  rect.anchorMin = rect.anchorMax = rect.pivot = {0, 1};
  rect.anchoredPosition = {20, -150};
  rect.sizeDelta = {400, 300};
  auto* text = taps->AddComponent<engine::Text>();
  text->color = engine::Color::White();
  text->fontSize = 20;

  engine::GameObject* sounds = kit::Place("DriveSounds", {0, 0, 0});
  second.aud_rain = Effect(*sounds, "rain", true);
  second.aud_starDell = Effect(*sounds, "star lost");
  second.aud_mis1 = Voice(*sounds, 12);
  second.aud_mis2 = Voice(*sounds, 5);
  second.aud_mis4 = Voice(*sounds, 4);
  second.aud_rain1 = Voice(*sounds, 3);
  panel.aud_R = Effect(*sounds, "radio");
  panel.aud_buttonOther = Effect(*sounds, "button");
  panel.aud_RufUp = Effect(*sounds, "roof up");
  panel.aud_RufDown = Effect(*sounds, "roof down");
  panel.aud_WinUp = Effect(*sounds, "window up");
  panel.aud_WinDown = Effect(*sounds, "window down");
  panel.aud_WashWindow = Effect(*sounds, "wiper");
}

// ---- The result screen

void BuildResultScreen() {
  // The outer object stays active and carries the components; the visible parts hang from an inner
  // panel that can be hidden. Components placed on the panel would be switched off along with it.
  engine::GameObject* screen = kit::Place("ResultScreen", {0, 0, 0});
  screen->AddComponent<Bomsel::c_allive>();
  engine::GameObject* panel = kit::Place("ResultPanel", {0, 0, -4}, screen);
  kit::Sprite(*panel,
              {.color = {0.1f, 0.15f, 0.35f, 0.95f}, .size = {9, 6}, .order = 60, .layer = "up5"});
  // The view of the result when it stands over a scene without a camera of its own.
  kit::MakeCamera({.name = "ResultCamera", .parent = panel});
  auto* final_result = screen->AddComponent<Bomsel::resultFinal>();
  // Like Digit, but larger, at the panel's depth and on the result's layer. It too leaves the
  // renderer off.
  const auto digit = [&](const char* name, float x, float y) {
    engine::SpriteRenderer* shown =
        kit::Sprite(*kit::Place(name, {x, y, -4}, panel),
                    {.color = {1, 1, 1, 1}, .size = {0.8f, 1.1f}, .order = 61, .layer = "up5"});
    shown->set_enabled(false);
    return shown;
  };
  kit::Sprite(*kit::Place("resultStar", {-2.6f, 1.2f, -4}, panel),
              {.color = kStar, .size = {0.9f, 0.9f}, .order = 61, .layer = "up5"});
  final_result->result_1 = digit("result_tens", -1.4f, 1.2f);
  final_result->result = digit("result_units", -0.5f, 1.2f);
  kit::Sprite(*kit::Place("resultCoin", {0.8f, 1.2f, -4}, panel),
              {.color = kStar, .size = {0.6f, 0.6f}, .order = 61, .layer = "up5"});
  final_result->resultCoins1 = digit("resultCoins_tens", 1.8f, 1.2f);
  final_result->resultCoins = digit("resultCoins_units", 2.7f, 1.2f);
  final_result->digits = ScoreDigits();
  // The two answers are told apart by object name. Each is 2.4 wide and centred 2 units from the
  // middle, which leaves 1.6 between them.
  for (const auto& [name, x, color] :
       {std::tuple{"yes", -2.0f, engine::Color{0.2f, 0.8f, 0.3f, 1}},
        std::tuple{"no", 2.0f, engine::Color{0.85f, 0.25f, 0.2f, 1}}}) {
    engine::GameObject* answer = kit::Place(name, {x, -1.5f, -4}, panel);
    kit::Sprite(*answer, {.color = color, .size = {2.4f, 1.2f}, .order = 62, .layer = "up5"});
    kit::Collider(*answer, {.size = {2.4f, 1.2f, 1}});
  }
  screen->AddComponent<Bomsel::ResultScreenShow>()->panel = panel;
  // Hidden once its contents are complete. This also hides the result camera, which is a child of
  // the panel.
  panel->SetActive(false);
}

// The keep-alive objects of an earlier drive (its ride state and result screen) give way to the
// new drive's.
void ReplaceEarlierDrive() {
  const engine::Scene* persistent = engine::SceneManager::Current().persistentScene();
  // The matches are gathered first and destroyed afterwards, because destroying a root inside the
  // loop would change the list being walked.
  std::vector<engine::GameObject*> earlier;
  for (engine::GameObject* root : persistent->roots()) {
    // These names must match those given in BuildCarRideDrive and BuildResultScreen; renaming an
    // object there alone would leave the old one alive beside the new.
    if (root->name() == "RideState" || root->name() == "ResultScreen")
      earlier.push_back(root);
  }
  for (engine::GameObject* root : earlier)
    engine::DestroyImmediate(root);
}

}  // namespace

// Entry point of the layout. If the check of the animation data fails, it returns before touching
// anything, so no part of the drive is built and an earlier drive's objects stay.
void BuildCarRideDrive(engine::Scene&) {
  if (!car_ride::CheckData(
          "CarRideDrive",
          {"CarRide/FamilyCar", "CarRide/MissionCar", "CarRide/Smoke", "CarRide/Rain",
           "CarRide/Wheel", "CarRide/Coin", "CarRide/CoinTimer", "CarRide/ScoreStar"})) {
    return;
  }
  // Comes before the new ride state and result screen are made, since the search goes by name and
  // could not tell new from old.
  ReplaceEarlierDrive();
  car_ride::EnsureGlobal();
  kit::MakeCamera();
  engine::GameObject* ride = kit::Place("RideState", {0, 0, 0});
  ride->AddComponent<Bomsel::c_MainScr>();
  ride->AddComponent<Bomsel::c_allive>();
  car_ride::MakeVoiceManager();

  // Each controller sits on its own object. They are linked before the sections run, which receive
  // them as references and only add to their fields.
  auto* second = kit::Place("Drive", {0, 0, 0})->AddComponent<Bomsel::c_Second>();
  auto* game = kit::Place("Scheduler", {0, 0, 0})->AddComponent<Bomsel::c_game>();
  auto* panel = kit::Place("Dashboard", {0, 0, 0})->AddComponent<Bomsel::c_paenl>();
  second->panel_scr = panel;
  second->game_scr = game;
  game->second_scr = second;
  game->pan_scr = panel;

  BuildRoad(*second);
  // The inner call runs first and returns the car that the family is then attached to.
  SeatFamily(*BuildFamilyCar(*second, *panel));
  BuildMissionCars(*second);
  BuildCoins(*second);
  BuildInstruments(*second);
  BuildControls(*second, *panel);
  BuildResultScreen();
  kit::MakeFadeCover();
}

}  // namespace content
