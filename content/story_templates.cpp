/*
 * Registers the story scenes' object templates, each a name paired with a function that fills in a
 * root object. The builders here cover the fireworks and the flying score; the dress-up and
 * Scene12 templates are added through their own registration functions.
 */
#include "content/story_templates.h"

#include "content/dressup_parts.h"
#include "content/scene12_layout.h"
#include "engine/objects/game_object.h"
#include "engine/objects/particle_system.h"
#include "engine/objects/text_mesh.h"
#include "scenes/scene10/scene10_text.h"

namespace content {
namespace {

void BuildFireworks(engine::GameObject& root) {
  auto* burst = root.AddComponent<engine::ParticleSystem>();
  // Without looping the burst emits for 2 seconds and its particles live 1 more; the stop action
  // then removes the object, which a looping system would never reach.
  burst->loop = false;
  burst->duration = 2;
  burst->startLifetime = 1;
  burst->stopAction = engine::ParticleSystemStopAction::Destroy;
}

// A number of points that flies to the diving board's score display.
void BuildFlyingScore(engine::GameObject& root) {
  engine::GameObject* number = engine::GameObject::Create("Text");
  number->transform().SetParent(&root.transform(), false);
  auto* text = number->AddComponent<engine::TextMesh>();
  text->characterSize = 0.7f;
  text->color = {250, 220, 40, 255};
  text->sortingLayerName = "UI";
  // Added once the child "Text" exists, so the number is there when this component wakes.
  root.AddComponent<Bomsel::Scene10_Text>();
}

}  // namespace

void RegisterStoryTemplates(engine::Resources& resources) {
  resources.RegisterTemplate("EffectsFireworks", engine::TransformKind::Plain, BuildFireworks);
  resources.RegisterTemplate("Scene10/TextPoints", engine::TransformKind::Plain, BuildFlyingScore);
  RegisterDressUpTemplates(resources);
  RegisterScene12Templates(resources);
}

}  // namespace content
