#include "framework/services/service_container.h"

#include "engine/objects/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "framework/ui/canvas_constructor.h"

namespace Kelvo {

engine::GameStatic<engine::Handle<engine::GameObject>> ServiceContainer::container;
engine::GameStatic<engine::Handle<engine::RectTransform>> ServiceContainer::canvas_container;

engine::GameObject* ServiceContainer::gameObject() {
  CheckContainer();
  return container.get();
}

void ServiceContainer::CheckContainer() {
  if (container)
    return;
  // The container belongs to no scene build: its services must wake when they are added, also
  // when a scene layout asks for one.
  engine::World::LiveScope live(engine::World::Current());
  engine::GameObject* object = engine::GameObject::Create("ServiceContainer");
  container = object;
  engine::DontDestroyOnLoad(object);
  engine::GameObject* events = engine::GameObject::Create("EventSystem");
  events->AddComponent<engine::EventSystem>();
  events->transform().SetParent(&object->transform(), false);
  // Taps must reach user-interface elements in every scene, also scenes without input modules.
  events->AddComponent<engine::StandaloneInputModule>()->forceModuleActive = true;
}

void ServiceContainer::CheckCanvas() {
  CheckContainer();
  if (canvas_container)
    return;
  engine::World::LiveScope live(engine::World::Current());
  engine::RectTransform* rect = nullptr;
  engine::Canvas* canvas = CanvasConstructor::CreateCanvas(
      "ServiceCanvas", engine::RenderMode::ScreenSpaceOverlay, rect);
  canvas_container = rect;
  canvas->sortingOrder = kCanvasSortingOrder;
  rect->SetParent(&container.get()->transform(), false);
}

engine::GameObject* ServiceContainer::Instantiate(const engine::ObjectTemplate& object_template) {
  CheckContainer();
  return engine::Instantiate(object_template, &container.get()->transform(), false);
}

engine::GameObject* ServiceContainer::InstantiateUI(const engine::ObjectTemplate& object_template,
                                                    bool add_beginning) {
  CheckCanvas();
  // Built under the canvas without keeping world placement, the copy keeps the template's
  // anchored position.
  engine::GameObject* copy = engine::Instantiate(object_template, canvas_container.get(), false);
  if (add_beginning)
    copy->transform().SetAsFirstSibling();
  return copy;
}

}  // namespace Kelvo
