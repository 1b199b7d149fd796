#include "content/scene10_layout.h"

#include <string>

#include "content/car_ride_parts.h"
#include "content/story_scene_parts.h"
#include "engine/animator.h"
#include "engine/text_mesh.h"
#include "engine/ui/graphic.h"
#include "scenes/scene10/scene10.h"
#include "story/characters/player_type.h"

namespace content {
namespace {

using car_ride::Place;
using car_ride::Sprite;

// The deck's line, where the family's feet stand, and the board's end.
constexpr float kDeck = -1.5f;
constexpr engine::Vector3 kTakeOff = {4.5f, -0.5f, 0};
// The water's surface, where a falling jumper dives in.
constexpr float kWater = -2.5f;

engine::TextMesh* Text(engine::GameObject& object, float size) {
  auto* text = object.AddComponent<engine::TextMesh>();
  text->characterSize = size;
  text->color = {20, 20, 60, 255};
  return text;
}

void MakePool() {
  Sprite(*Place("deck", {-6.25f, kDeck - 1.5f, 2}), {0.75f, 0.75f, 0.7f, 1}, {21.5f, 3}, -5,
         "Background");
  engine::GameObject* board = Place("Doska", {3.2f, kTakeOff.y - 0.8f, 0});
  Sprite(*board, {0.9f, 0.9f, 0.95f, 1}, {3, 0.3f}, 5);
  board->AddComponent<engine::Animator>()->SetController("Scene10/Doska");
  Sprite(*Place("Water 2D Material (Lower)", {14, kWater - 5, 1}), {0.2f, 0.45f, 0.8f, 1}, {20, 10},
         0);
  Sprite(*Place("Water 2D Material (Upper)", {14, kWater - 0.2f, 1}), {0.5f, 0.75f, 0.95f, 0.5f},
         {20, 0.4f}, 0);
  Sprite(*Place("sky", {-5, 80, 6}), {0.55f, 0.8f, 0.95f, 1}, {100, 180}, -20, "Background");
  Place("TrampPointToJump", kTakeOff);
  Place("TrampPointToAnimTramp", {3.5f, kTakeOff.y, 0});
  Place("TutorialPoint", {-1, kDeck + 1, 0});
  Place("PointDive", {14, kWater, 0});
  Place("SplashPoint", {14, kWater, 0});
  for (const char* member : {"Tamsi", "Ferlo", "Bomsel_mama", "Bomsel_papa"})
    Place(std::string("Shout_") + member, {1, kDeck, 0});
  float x = 9;
  for (Bomsel::PlayerType type : {Bomsel::PlayerType::tAmsi, Bomsel::PlayerType::ferlo,
                                  Bomsel::PlayerType::mama, Bomsel::PlayerType::pApa}) {
    Place("AfterFall_" + Bomsel::ToString(type), {x, kWater - 1.2f, 0});
    x += 2;
  }
}

// The podium, far left of the pool, shown at the end.
void MakePodium() {
  engine::GameObject* base = Place("PedistalBase", {-30, -3, 0});
  Sprite(*base, {0.85f, 0.7f, 0.2f, 1}, {10, 1}, 2);
  const float heights[] = {2, 1.5f, 1, 0.5f};
  const float xs[] = {-30, -32.5f, -27.5f, -25};
  for (int i = 0; i < 4; ++i) {
    engine::GameObject* step =
        Place("Pedistal_" + std::to_string(i + 1), {xs[i], -2.5f + heights[i] / 2, 0}, base);
    Sprite(*step, {0.9f, 0.8f, 0.3f, 1}, {2, heights[i]}, 3);
    Place("PedistalPos_" + std::to_string(i + 1), {xs[i], -2.5f + heights[i] + 1.2f, 0}, base);
    // Above the characters, who stand in front of everything else.
    Text(*Place("TextPoints_" + std::to_string(i + 1), {xs[i], -2.5f + heights[i] + 4.3f, 0}, base),
         0.6f)
        ->sortingLayerName = "up5";
  }
  base->SetActive(false);
  Place("Pos_Cam", {-29, 0.5f, 0});
}

void MakeTutorial() {
  engine::GameObject* finger = Place("Finger", {-1, 1.5f, 0});
  Sprite(*finger, {1, 0.85f, 0.7f, 1}, {0.6f, 1}, 300, "up5");
  finger->AddComponent<engine::Animator>()->SetController("Scene10/Finger");
  engine::GameObject* canvas = car_ride::MakeCanvas("TutorialCanvas");
  engine::Button* play = car_ride::MakeButton(*canvas, "ButtonPauseTutorial", {0.5f, 0.5f},
                                              {0, -250}, {300, 200}, {0.5f, 0.5f, 0.5f, 1}, "Play");
  play->gameObject().SetActive(false);
}

}  // namespace

void BuildScene10(engine::Scene&) {
  if (!story::CheckControllers("Scene10", {"Scene10/Family", "Scene10/Doska", "Scene10/TaskRaw",
                                           "Scene10/Finger", "Scene10/TextPoints", "Foto"}) ||
      !story::CheckTemplates("Scene10", {"Scene10/TextPoints"})) {
    return;
  }
  engine::GameObject* view = Place("Scene10", {0, 0, 0});
  auto* level = view->AddComponent<Bomsel::Scene10>();
  level->list_Tricks = {
      {0, "Salto", 11}, {0, "Bomb", 12}, {0, "Star", 13}, {0, "Twist", 14}, {0, "Dolphin", 15}};
  car_ride::MakeCamera()->transform().SetParent(&view->transform());
  engine::GameObject* arrow = Place("TaskRaw", {-6.5f, 3.6f, 0}, view);
  Sprite(*arrow, {1, 1, 1, 0.9f}, {1.6f, 1.6f}, 50, "up4");
  arrow->AddComponent<engine::Animator>()->SetController("Scene10/TaskRaw");
  engine::GameObject* score = Place("TextPoints", {6.5f, 4, 0}, view);
  Text(*score, 0.8f);
  score->AddComponent<engine::Animator>()->SetController("Scene10/TextPoints");

  MakePool();
  story::MakeFamily({.papa_x = -7,
                     .mama_x = -4.5f,
                     .girl_x = -6,
                     .boy_x = -5.2f,
                     .ground_y = kDeck,
                     .controller = "Scene10/Family",
                     .dressed = true});
  MakePodium();
  MakeTutorial();
  story::MakeInGameOverlay();
  story::MakeFotoOverlay();
}

}  // namespace content
