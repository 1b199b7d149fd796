#include "content/scene11_layout.h"

#include <memory>
#include <string>

#include "content/dressup_parts.h"
#include "content/kit/characters.h"
#include "content/kit/checks.h"
#include "content/kit/overlays.h"
#include "content/kit/ui.h"
#include "content/kit/world.h"
#include "engine/camera.h"
#include "engine/io/render_target_mask.h"
#include "engine/io/render_texture.h"
#include "engine/io/texture.h"
#include "engine/objects/particle_system.h"
#include "scenes/scene11/cleaning.h"
#include "scenes/scene11/input_manager.h"
#include "scenes/scene11/mask_camera.h"
#include "scenes/scene11/scene11.h"

namespace content {
namespace {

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
  engine::GameObject* object = kit::Place(std::move(name), at);
  auto* system = object->AddComponent<engine::ParticleSystem>();
  system->loop = loop;
  system->playOnAwake = loop;
  system->duration = 3;
  return system;
}

void MakeBeach() {
  kit::Sprite(
      *kit::Place("sky", {0, 2.5f, 5}),
      {.color = {0.55f, 0.8f, 0.95f, 1}, .size = {17.8f, 5}, .order = -20, .layer = "Background"});
  kit::Sprite(
      *kit::Place("sea", {0, 0.5f, 5}),
      {.color = {0.2f, 0.5f, 0.8f, 1}, .size = {17.8f, 1.5f}, .order = -19, .layer = "Background"});
  kit::Sprite(
      *kit::Place("sand", {0, -2.6f, 5}),
      {.color = {0.93f, 0.82f, 0.55f, 1}, .size = {17.8f, 5}, .order = -18, .layer = "Background"});
}

void MakeFamily() {
  const Bomsel::Family family = kit::MakeFamily({.looks = kit::kBeachLooks,
                                                 .papa = {-7.2f, -4, 0},
                                                 .mama = {-6.1f, -4, 0},
                                                 .girl = {-5, -4, 0},
                                                 .boy = {-3.6f, -4, 0},
                                                 .order = 5});
  // Ferlo wears what the dressing room gave him, drawn from his feet.
  DressWearer(family.ferlo->gameObject(), family.ferlo->gameObject());
  kit::Point("SpadePosDef", {-3.6f, -4, 0});
  kit::Point("SpadePos", {-2.9f, -3.2f, 0});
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
    engine::GameObject* object = kit::Place(figure.name, kCastle);
    kit::Sprite(*object, {.color = figure.color, .size = figure.size, .order = 2});
    object->SetActive(false);
    made.emplace_back(object);
  }
  engine::GameObject* castle = kit::Place("fig4", kCastle);
  kit::Sprite(*castle, {.color = {0.9f, 0.75f, 0.5f, 1}, .size = {3.6f, 2.4f}, .order = 2});
  castle->SetActive(false);
  return made;
}

// The wipe game: its controller with the mask camera and the dust under it, the touch
// dispatcher, and the interface with the exit button; the controller and the interface wake
// with the first reveal.
void MakeWipeGame() {
  kit::Point("InputManager", {0, 0, 0})->AddComponent<Bomsel::InputManager>();

  engine::GameObject* controller = kit::Place("CleaningController", {0, 0, 0});
  controller->AddComponent<Bomsel::Cleaning>();
  engine::GameObject* dust = kit::Place("dust", kCastle, controller);
  kit::Sprite(*dust,
              {.color = engine::Color::White(), .size = kDustSize, .order = 4, .picture = "dust"});
  // The press's ray from the camera meets the dust, so a press on it rubs.
  kit::Collider(*dust, {.size = {kDustSize.x, kDustSize.y, 0.2f}});
  // The holes the mask camera rubs, made with the scene and switched on by the camera's first
  // Init: until then the dust is drawn whole.
  dust->AddComponent<engine::RenderTargetMask>()->set_enabled(false);
  engine::GameObject* camera = kit::Place("MaskCamera", {0, 0, -10}, controller);
  auto* mask = camera->AddComponent<Bomsel::MaskCamera>();
  mask->dust = dust;
  mask->eraser_material = {DiscBrush(), {engine::BlendMode::Alpha}};
  controller->SetActive(false);

  engine::GameObject* interface = kit::Place("Interface", {0, 0, 0});
  engine::GameObject* exit = kit::Place("buttonExit", {-8, 4.2f, -1}, interface);
  exit->tag = Bomsel::InputManager::kExitTag;
  kit::Sprite(*exit,
              {.color = {0.85f, 0.3f, 0.3f, 1}, .size = {1, 0.8f}, .order = 50, .layer = "UI"});
  kit::Collider(*exit, {.size = {1, 0.8f, 0.2f}});
  interface->SetActive(false);
}

}  // namespace

void BuildScene11(engine::Scene&) {
  if (!kit::CheckControllers("Scene11", {"Character", "Foto"}))
    return;
  kit::MakeCamera({.background = {0.55f, 0.8f, 0.95f, 1}});
  MakeBeach();
  MakeFamily();
  const std::vector<engine::Handle<engine::GameObject>> figures = MakeFigures();

  engine::GameObject* hills = kit::Place("Hills", kCastle);
  kit::Sprite(*hills, {.color = {0.88f, 0.74f, 0.45f, 1}, .size = {5.6f, 2.6f}, .order = 6});
  hills->SetActive(false);
  for (const char* name : {"Splash2", "psSmoke"}) {
    Effect(name, {kCastle.x - 1.5f, kCastle.y - 1, 0}, false)->gameObject().SetActive(false);
  }
  Effect("Splash_Drag", {0, 0, 0}, true);

  MakeWipeGame();
  kit::MakeFadeCover();
  kit::MakePhotoOverlay();
  kit::Place("Scene11", {0, 0, 0})->AddComponent<Bomsel::Scene11>()->masFigures = figures;
}

}  // namespace content
