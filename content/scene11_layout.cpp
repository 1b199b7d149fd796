#include "content/scene11_layout.h"

#include <memory>
#include <string>

#include "content/car_ride_parts.h"
#include "content/dressup_parts.h"
#include "content/story_level_parts.h"
#include "engine/camera.h"
#include "engine/io/render_texture.h"
#include "engine/io/texture.h"
#include "engine/particle_system.h"
#include "scenes/scene11/cleaning.h"
#include "scenes/scene11/input_manager.h"
#include "scenes/scene11/mask_camera.h"
#include "scenes/scene11/scene11.h"

namespace content {
namespace {

using car_ride::Collider;
using car_ride::Place;
using car_ride::Sprite;

constexpr int kFigures = 4;
// The dust covers the castle's place: 5 x 2 units, as wide for its height as the mask.
constexpr engine::Vector3 kCastle = {0, -1, 0};
constexpr engine::Vector2 kDustSize = {5, 2};
// The brush: a disc 80 texels across, a stamp of 16 mask pixels.
constexpr int kBrushTexels = 80;

std::shared_ptr<engine::Texture2D> DiscBrush() {
  auto brush = std::make_shared<engine::Texture2D>(kBrushTexels, kBrushTexels);
  const float r = kBrushTexels / 2.0f;
  for (int y = 0; y < kBrushTexels; ++y) {
    for (int x = 0; x < kBrushTexels; ++x) {
      const float dx = static_cast<float>(x) + 0.5f - r;
      const float dy = static_cast<float>(y) + 0.5f - r;
      if (dx * dx + dy * dy <= r * r)
        brush->SetPixel(x, y, {255, 255, 255, 255});
    }
  }
  return brush;
}

engine::ParticleSystem* Effect(std::string name, engine::Vector3 at, bool loop) {
  engine::GameObject* object = Place(std::move(name), at);
  auto* system = object->AddComponent<engine::ParticleSystem>();
  system->loop = loop;
  system->playOnAwake = loop;
  system->duration = 3;
  return system;
}

void MakeBeach() {
  Sprite(*Place("sky", {0, 2.5f, 5}), {0.55f, 0.8f, 0.95f, 1}, {17.8f, 5}, -20, "Background");
  Sprite(*Place("sea", {0, 0.5f, 5}), {0.2f, 0.5f, 0.8f, 1}, {17.8f, 1.5f}, -19, "Background");
  Sprite(*Place("sand", {0, -2.6f, 5}), {0.93f, 0.82f, 0.55f, 1}, {17.8f, 5}, -18, "Background");
}

void MakeFamily() {
  using Bomsel::PlayerType;
  story_level::MakeCharacter("Bomsel_papa", PlayerType::pApa, {-7.2f, -4, 0}, {0.3f, 0.4f, 0.7f, 1},
                             {0.9f, 2.2f});
  story_level::MakeCharacter("Bomsel_mama", PlayerType::mama, {-6.1f, -4, 0},
                             {0.85f, 0.4f, 0.5f, 1}, {0.8f, 2});
  story_level::MakeCharacter("Tamsi", PlayerType::tAmsi, {-5, -4, 0}, {0.95f, 0.7f, 0.3f, 1},
                             {0.7f, 1.3f});
  // Ferlo wears what the dressing room gave him.
  DressWearer(story_level::MakeCharacter("Ferlo", PlayerType::ferlo, {-3.6f, -4, 0},
                                         {0.4f, 0.75f, 0.4f, 1}, {0.7f, 1.3f})
                  ->gameObject());
  story_level::Point("SpadePosDef", {-3.6f, -4, 0});
  story_level::Point("SpadePos", {-2.9f, -3.2f, 0});
}

// The four hidden figures and "fig4", all on the castle's place, hidden until shown.
std::vector<engine::Handle<engine::GameObject>> MakeFigures() {
  const struct {
    const char* name;
    engine::Color color;
    engine::Vector2 size;
  } figures[kFigures] = {{"figure_tower", {0.8f, 0.65f, 0.4f, 1}, {1.2f, 1.8f}},
                         {"figure_turtle", {0.75f, 0.6f, 0.35f, 1}, {2.4f, 1.1f}},
                         {"figure_star", {0.85f, 0.7f, 0.45f, 1}, {1.6f, 1.6f}},
                         {"figure_fish", {0.7f, 0.55f, 0.3f, 1}, {2.6f, 1.2f}}};
  std::vector<engine::Handle<engine::GameObject>> made;
  for (const auto& figure : figures) {
    engine::GameObject* object = Place(figure.name, kCastle);
    Sprite(*object, figure.color, figure.size, 2);
    object->SetActive(false);
    made.emplace_back(object);
  }
  engine::GameObject* castle = Place("fig4", kCastle);
  Sprite(*castle, {0.9f, 0.75f, 0.5f, 1}, {3.6f, 2.4f}, 2);
  castle->SetActive(false);
  return made;
}

// The wipe game: its controller with the mask camera and the dust under it, the touch
// dispatcher, and the interface with the exit button; the controller and the interface wake
// with the first reveal.
void MakeWipeGame() {
  Place("InputManager", {0, 0, 0})->AddComponent<Bomsel::InputManager>();

  engine::GameObject* controller = Place("CleaningController", {0, 0, 0});
  controller->AddComponent<Bomsel::Cleaning>();
  engine::GameObject* dust = Place("dust", kCastle, controller);
  Sprite(*dust, engine::Color::White(), kDustSize, 4)->sprite = "dust";
  // The press's ray from the camera meets the dust, so a press on it rubs.
  Collider(*dust, {kDustSize.x, kDustSize.y, 0.2f});
  engine::GameObject* camera = Place("MaskCamera", {0, 0, -10}, controller);
  auto* mask = camera->AddComponent<Bomsel::MaskCamera>();
  mask->dust = dust;
  mask->eraser_material = {DiscBrush(), {engine::BlendMode::Alpha}};
  controller->SetActive(false);

  engine::GameObject* interface = Place("Interface", {0, 0, 0});
  engine::GameObject* exit = Place("buttonExit", {-8, 4.2f, -1}, interface);
  exit->tag = Bomsel::InputManager::kExitTag;
  Sprite(*exit, {0.85f, 0.3f, 0.3f, 1}, {1, 0.8f}, 50, "UI");
  Collider(*exit, {1, 0.8f, 0.2f});
  interface->SetActive(false);
}

}  // namespace

void BuildScene11(engine::Scene&) {
  if (!story_level::CheckControllers("Scene11", {"Character", "Foto"}))
    return;
  car_ride::MakeCamera()->GetComponent<engine::Camera>()->backgroundColor = {0.55f, 0.8f, 0.95f, 1};
  MakeBeach();
  MakeFamily();
  const std::vector<engine::Handle<engine::GameObject>> figures = MakeFigures();

  engine::GameObject* hills = Place("Hills", kCastle);
  Sprite(*hills, {0.88f, 0.74f, 0.45f, 1}, {5.6f, 2.6f}, 6);
  hills->SetActive(false);
  for (const char* name : {"Splash2", "psSmoke"}) {
    Effect(name, {kCastle.x - 1.5f, kCastle.y - 1, 0}, false)->gameObject().SetActive(false);
  }
  Effect("Splash_Drag", {0, 0, 0}, true);

  MakeWipeGame();
  story_level::MakeFadeAndPhoto();
  Place("Scene11", {0, 0, 0})->AddComponent<Bomsel::Scene11>()->masFigures = figures;
}

}  // namespace content
