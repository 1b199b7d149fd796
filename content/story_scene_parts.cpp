#include "content/story_scene_parts.h"

#include "content/car_ride_parts.h"
#include "engine/animator.h"
#include "engine/animator_controllers.h"
#include "engine/log.h"
#include "engine/physics/collider2d.h"
#include "engine/ui/graphic.h"

namespace content::story {
namespace {

Bomsel::PlayerController* Member(const std::string& name, Bomsel::PlayerType type, float x,
                                 const FamilyPlaces& places, engine::Vector2 size,
                                 engine::Color color) {
  engine::GameObject* person = car_ride::Place(name, {x, places.ground_y + size.y / 2, 0});
  car_ride::Sprite(*person, color, size, 10);
  auto* box = person->AddComponent<engine::BoxCollider2D>();
  box->size = size;
  person->AddComponent<engine::Animator>()->SetController(places.controller);
  auto* character = person->AddComponent<Bomsel::PlayerController>();
  character->playerType = type;
  return character;
}

}  // namespace

Family MakeFamily(const FamilyPlaces& places) {
  using Bomsel::PlayerType;
  Family family;
  family.papa = Member("Bomsel_papa", PlayerType::pApa, places.papa_x, places, {0.9f, 2.5f},
                       {0.3f, 0.4f, 0.7f, 1});
  family.mama = Member("Bomsel_mama", PlayerType::mama, places.mama_x, places, {0.8f, 2.3f},
                       {0.85f, 0.4f, 0.5f, 1});
  family.girl = Member(places.girl, PlayerType::tAmsi, places.girl_x, places, {0.6f, 1.5f},
                       {0.95f, 0.7f, 0.3f, 1});
  family.boy = Member("Ferlo", PlayerType::ferlo, places.boy_x, places, {0.6f, 1.4f},
                      {0.4f, 0.75f, 0.4f, 1});
  return family;
}

void MakeFotoOverlay() {
  engine::GameObject* canvas = car_ride::MakeCanvas("FotoCanvas");
  engine::GameObject* foto = engine::GameObject::Create("Foto", engine::TransformKind::Rect);
  foto->transform().SetParent(&canvas->transform(), false);
  engine::RectTransform& rect = *foto->rectTransform();
  rect.anchorMin = {0, 0};
  rect.anchorMax = {1, 1};
  rect.sizeDelta = {0, 0};
  foto->AddComponent<engine::Image>()->color = {1, 1, 1, 0.6f};
  foto->AddComponent<engine::Animator>()->SetController("Foto");
  foto->SetActive(false);
}

bool CheckControllers(std::string_view scene, const std::vector<std::string>& controllers) {
  for (const std::string& controller : controllers) {
    if (!engine::AnimatorControllers::Current().Get(controller)) {
      engine::Log::Error(std::string(scene) + ": not built, the animator controller " + controller +
                         " is missing");
      return false;
    }
  }
  return true;
}

}  // namespace content::story
