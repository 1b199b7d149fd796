#include "content/story_stage.h"

#include <utility>

#include "engine/camera.h"
#include "engine/log.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "story/camera/camera_controller.h"
#include "story/toolkit/static_params.h"

namespace content::stage {

engine::GameObject* Place(std::string name, engine::Vector3 position, engine::GameObject* parent) {
  engine::GameObject* object = engine::GameObject::Create(std::move(name));
  if (parent)
    object->transform().SetParent(&parent->transform(), false);
  object->transform().set_position(position);
  return object;
}

engine::SpriteRenderer* Sprite(engine::GameObject& object, engine::Color color,
                               engine::Vector2 size, int order, std::string layer) {
  auto* sprite = object.AddComponent<engine::SpriteRenderer>();
  sprite->color = color;
  sprite->size = size;
  sprite->sortingOrder = order;
  sprite->sortingLayerName = std::move(layer);
  return sprite;
}

engine::BoxCollider2D* Box(engine::GameObject& object, engine::Vector2 size) {
  auto* box = object.AddComponent<engine::BoxCollider2D>();
  box->size = size;
  return box;
}

engine::TextMesh* Text(engine::GameObject& object, std::string text, float height, int order,
                       std::string layer) {
  auto* mesh = object.AddComponent<engine::TextMesh>();
  mesh->text = std::move(text);
  mesh->characterSize = height;
  mesh->color = {20, 20, 20, 255};
  mesh->sortingOrder = order;
  mesh->sortingLayerName = std::move(layer);
  return mesh;
}

engine::Animator* AnimatorOf(engine::GameObject& object, std::string_view controller) {
  auto* animator = object.AddComponent<engine::Animator>();
  animator->SetController(controller);
  return animator;
}

engine::GameObject* Point(std::string name, engine::Vector2 position, engine::GameObject* parent) {
  return Place(std::move(name), {position.x, position.y, 0}, parent);
}

Bomsel::PlayerController* Character(const CharacterDef& def) {
  engine::GameObject* figure = Place(def.name, {def.feet.x, def.feet.y, 0});
  // The body stands on the object's position, so walks and way points name where the feet are.
  engine::GameObject* body =
      Place(def.name + "_body", {def.feet.x, def.feet.y + def.size.y / 2, 0}, figure);
  Sprite(*body, def.color, def.size, def.order, def.layer);
  AnimatorOf(*figure, "Character");
  // The type is a scene setting, in place before the controller wakes.
  figure->SetActive(false);
  auto* controller = figure->AddComponent<Bomsel::PlayerController>();
  controller->playerType = def.type;
  figure->SetActive(true);
  return controller;
}

Family MakeFamily(engine::Vector2 feet) {
  using Bomsel::PlayerType;
  const auto at = [&](float step) { return engine::Vector2{feet.x + step, feet.y}; };
  Family family{};
  family.papa =
      Character({"Bomsel_papa", at(0), {0.9f, 2.3f}, {0.3f, 0.4f, 0.75f, 1}, PlayerType::pApa});
  family.mama =
      Character({"Bomsel_mama", at(1), {0.8f, 2.1f}, {0.85f, 0.4f, 0.55f, 1}, PlayerType::mama});
  family.tamsi =
      Character({"Tamsi", at(2), {0.7f, 1.4f}, {0.95f, 0.7f, 0.3f, 1}, PlayerType::tAmsi});
  family.ferlo =
      Character({"Ferlo", at(3), {0.7f, 1.4f}, {0.4f, 0.75f, 0.4f, 1}, PlayerType::ferlo});
  return family;
}

engine::GameObject* StoryCamera() {
  engine::GameObject* object = Place("Main Camera", {0, 0, -10});
  object->tag = "MainCamera";
  auto* camera = object->AddComponent<engine::Camera>();
  camera->orthographic = true;
  camera->orthographicSize = 5;
  camera->clearFlags = engine::CameraClearFlags::SolidColor;
  camera->backgroundColor = {0.85f, 0.82f, 0.75f, 1};
  object->AddComponent<Bomsel::CameraController>();
  return object;
}

void Overlay(FadeIn fade) {
  engine::GameObject* canvas = Bomsel::StaticParams::CreateFadeCanvas();
  const auto cover = [&](const char* name, engine::Color color) {
    engine::GameObject* object = engine::GameObject::Create(name, engine::TransformKind::Rect);
    object->transform().SetParent(&canvas->transform(), false);
    engine::RectTransform& rect = *object->rectTransform();
    rect.anchorMin = {0, 0};
    rect.anchorMax = {1, 1};
    rect.sizeDelta = {0, 0};
    auto* image = object->AddComponent<engine::Image>();
    image->color = color;
    image->raycastTarget = false;
    return object;
  };
  if (fade == FadeIn::Cover)
    cover("AutoFade", {0, 0, 0, 1});
  engine::GameObject* foto = cover("Foto", {1, 1, 1, 0.6f});
  AnimatorOf(*foto, "Foto");
  foto->SetActive(false);
}

bool Require(bool holds, std::string_view scene, std::string_view what) {
  if (!holds)
    engine::Log::Error(std::string(scene) + ": not built, " + std::string(what));
  return holds;
}

}  // namespace content::stage
