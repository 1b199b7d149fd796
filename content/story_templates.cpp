#include "content/story_templates.h"

#include "content/dressup_parts.h"
#include "engine/game_object.h"
#include "engine/particle_system.h"

namespace content {
namespace {

void BuildFireworks(engine::GameObject& root) {
  auto* burst = root.AddComponent<engine::ParticleSystem>();
  burst->loop = false;
  burst->duration = 2;
  burst->startLifetime = 1;
  burst->stopAction = engine::ParticleSystemStopAction::Destroy;
}

}  // namespace

void RegisterStoryTemplates(engine::Resources& resources) {
  resources.RegisterTemplate("EffectsFireworks", engine::TransformKind::Plain, BuildFireworks);
  RegisterDressUpTemplates(resources);
}

}  // namespace content
