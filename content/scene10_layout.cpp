#include "content/scene10_layout.h"

#include <string>

#include "content/kit/characters.h"
#include "content/kit/checks.h"
#include "content/kit/overlays.h"
#include "content/kit/ui.h"
#include "content/kit/world.h"
#include "engine/animation/animator.h"
#include "engine/objects/text_mesh.h"
#include "engine/ui/graphic.h"
#include "scenes/scene10/scene10.h"
#include "story/characters/player_type.h"

namespace content {
namespace {

// The deck's line, where the family's feet stand, and the board's end.
constexpr float kDeck = -1.5f;
constexpr engine::Vector3 kTakeOff = {4.5f, -0.5f, 0};
// The water's surface, where a falling jumper dives in.
constexpr float kWater = -2.5f;

constexpr engine::Color32 kInk = {20, 20, 60, 255};

void MakePool() {
  kit::Sprite(
      *kit::Place("deck", {-6.25f, kDeck - 1.5f, 2}),
      {.color = {0.75f, 0.75f, 0.7f, 1}, .size = {21.5f, 3}, .order = -5, .layer = "Background"});
  engine::GameObject* board = kit::Place("Doska", {3.2f, kTakeOff.y - 0.8f, 0});
  kit::Sprite(*board, {.color = {0.9f, 0.9f, 0.95f, 1}, .size = {3, 0.3f}, .order = 5});
  kit::AnimatorOf(*board, "Scene10/Doska");
  kit::Sprite(*kit::Place("Water 2D Material (Lower)", {14, kWater - 5, 1}),
              {.color = {0.2f, 0.45f, 0.8f, 1}, .size = {20, 10}});
  kit::Sprite(*kit::Place("Water 2D Material (Upper)", {14, kWater - 0.2f, 1}),
              {.color = {0.5f, 0.75f, 0.95f, 0.5f}, .size = {20, 0.4f}});
  kit::Sprite(
      *kit::Place("sky", {-5, 80, 6}),
      {.color = {0.55f, 0.8f, 0.95f, 1}, .size = {100, 180}, .order = -20, .layer = "Background"});
  // The points of the jump mark where the jumper's middle goes.
  kit::Point("TrampPointToJump", kTakeOff);
  kit::Point("TrampPointToAnimTramp", {3.5f, kTakeOff.y, 0});
  kit::Point("TutorialPoint", {-1, kDeck + 1, 0});
  kit::Point("PointDive", {14, kWater, 0});
  kit::Point("SplashPoint", {14, kWater, 0});
  for (const char* member : {"Tamsi", "Ferlo", "Bomsel_mama", "Bomsel_papa"})
    kit::Point(std::string("Shout_") + member, {1, kDeck, 0});
  // Where each one's feet come to after the dive: its middle 1.2 under the surface.
  float x = 9;
  for (Bomsel::PlayerType type : {Bomsel::PlayerType::tAmsi, Bomsel::PlayerType::ferlo,
                                  Bomsel::PlayerType::mama, Bomsel::PlayerType::pApa}) {
    kit::Point("AfterFall_" + Bomsel::ToString(type), {x, kWater - 1.2f, 0});
    x += 2;
  }
}

// The podium, far left of the pool, shown at the end: its base in the middle of the view it is
// seen from ("Pos_Cam"), the four steps standing on it side by side, second, first, third and
// fourth from the left.
constexpr float kPodiumMiddle = -29;
constexpr float kStepWidth = 2;
constexpr float kStepGap = 0.5f;

void MakePodium() {
  engine::GameObject* base = kit::Place("PedistalBase", {kPodiumMiddle, -3, 0});
  kit::Sprite(*base, {.color = {0.85f, 0.7f, 0.2f, 1}, .size = {10, 1}, .order = 2});
  const float heights[] = {2, 1.5f, 1, 0.5f};
  // Each place's column from the left: 1, 0, 2, 3, the four spread evenly about the middle.
  const int columns[] = {1, 0, 2, 3};
  float xs[4];
  for (int i = 0; i < 4; ++i) {
    xs[i] = kPodiumMiddle + (static_cast<float>(columns[i]) - 1.5f) * (kStepWidth + kStepGap);
  }
  for (int i = 0; i < 4; ++i) {
    engine::GameObject* step =
        kit::Point("Pedistal_" + std::to_string(i + 1), {xs[i], -2.5f + heights[i] / 2, 0}, base);
    kit::Sprite(*step,
                {.color = {0.9f, 0.8f, 0.3f, 1}, .size = {kStepWidth, heights[i]}, .order = 3});
    kit::Point("PedistalPos_" + std::to_string(i + 1), {xs[i], -2.5f + heights[i] + 1.2f, 0}, base);
    // Above the characters, who stand in front of everything else.
    kit::Text(*kit::Place("TextPoints_" + std::to_string(i + 1),
                          {xs[i], -2.5f + heights[i] + 4.3f, 0}, base),
              {.height = 0.6f, .color = kInk, .layer = "up5"});
  }
  base->SetActive(false);
  kit::Point("Pos_Cam", {kPodiumMiddle, 0.5f, 0});
}

void MakeTutorial() {
  engine::GameObject* finger = kit::Place("Finger", {-1, 1.5f, 0});
  kit::Sprite(*finger,
              {.color = {1, 0.85f, 0.7f, 1}, .size = {0.6f, 1}, .order = 300, .layer = "up5"});
  kit::AnimatorOf(*finger, "Scene10/Finger");
  engine::GameObject* canvas = kit::MakeCanvas("TutorialCanvas");
  engine::Button* play = kit::MakeButton(
      *canvas, "ButtonPauseTutorial",
      {.position = {0, -250}, .size = {300, 200}, .color = {0.5f, 0.5f, 0.5f, 1}, .label = "Play"});
  play->gameObject().SetActive(false);
}

}  // namespace

void BuildScene10(engine::Scene&) {
  if (!kit::CheckControllers("Scene10", {"Scene10/Family", "Scene10/Doska", "Scene10/TaskRaw",
                                         "Scene10/Finger", "Scene10/TextPoints", "Foto"}) ||
      !kit::CheckTemplates("Scene10", {"Scene10/TextPoints"})) {
    return;
  }
  engine::GameObject* view = kit::Place("Scene10", {0, 0, 0});
  auto* level = view->AddComponent<Bomsel::Scene10>();
  level->list_Tricks = {
      {0, "Salto", 11}, {0, "Bomb", 12}, {0, "Star", 13}, {0, "Twist", 14}, {0, "Dolphin", 15}};
  kit::MakeCamera({.parent = view});
  engine::GameObject* arrow = kit::Place("TaskRaw", {-6.5f, 3.6f, 0}, view);
  kit::Sprite(*arrow,
              {.color = {1, 1, 1, 0.9f}, .size = {1.6f, 1.6f}, .order = 50, .layer = "up4"});
  kit::AnimatorOf(*arrow, "Scene10/TaskRaw");
  // Below the in-game button bar of the upper right corner, clear of it.
  engine::GameObject* score = kit::Place("TextPoints", {6.5f, 3, 0}, view);
  kit::Text(*score, {.height = 0.8f, .color = kInk});
  kit::AnimatorOf(*score, "Scene10/TextPoints");

  MakePool();
  kit::MakeFamily({.looks = kit::kWalkLooks,
                   .papa = {-7, kDeck, 0},
                   .mama = {-4.5f, kDeck, 0},
                   .girl = {-6, kDeck, 0},
                   .boy = {-5.2f, kDeck, 0},
                   .animator = "Scene10/Family",
                   .order = 10,
                   .tap_boxes = true,
                   .dressed = true});
  MakePodium();
  MakeTutorial();
  kit::MakeFadeCover({.canvas = kit::MakeInGameBar()});
  kit::MakePhotoOverlay();
}

}  // namespace content
