#include "engine/objects/game_object.h"

#include "engine/log.h"
#include "engine/objects/scene.h"
#include "engine/objects/world.h"

namespace engine {

GameObject::GameObject(std::string name, TransformKind kind) : name_(std::move(name)) {
  std::unique_ptr<Transform> transform;
  if (kind == TransformKind::Rect) {
    auto rect = std::make_unique<RectTransform>();
    rect_transform_ = rect.get();
    transform = std::move(rect);
    transform->type_id_ = TypeIdOf<RectTransform>();
  } else {
    transform = std::make_unique<Transform>();
    transform->type_id_ = TypeIdOf<Transform>();
  }
  transform_ = transform.get();
  transform_->game_object_ = this;
  // Room for the few components most objects get, so that adding them does not grow the list
  // one step at a time.
  components_.reserve(4);
  components_.push_back(std::move(transform));
}

GameObject::~GameObject() = default;

GameObject* GameObject::Create(std::string name, TransformKind kind) {
  return World::Current().CreateObject(std::move(name), kind);
}

GameObject* GameObject::Find(std::string_view name) {
  for (const auto& object : World::Current().objects()) {
    if (object->name() == name && object->activeInHierarchy() && !object->destroy_requested_) {
      return object.get();
    }
  }
  return nullptr;
}

bool GameObject::WorkOutActive() const {
  const Transform* parent = transform_->parent_;
  const bool active = active_self_ && (!parent || parent->gameObject().activeInHierarchy());
  return active_.Keep(HierarchyChanges::count(), active);
}

void GameObject::SetActive(bool active) {
  if (active_self_ == active)
    return;
  const bool was_active = activeInHierarchy();
  active_self_ = active;
  HierarchyChanged();
  if (was_active != activeInHierarchy()) {
    World::Current().HierarchyActivationChanged(this, !was_active);
  }
}

void GameObject::Attach(std::unique_ptr<Component> component, FrameHooks hooks,
                        ComponentTypeId type) {
  Component* raw = component.get();
  raw->game_object_ = this;
  raw->hooks_ = hooks;
  raw->type_id_ = type;
  // Its type's table of names is made with the object, not at the first call by name, which may
  // fall in a frame that makes nothing else.
  raw->namedMethods();
  components_.push_back(std::move(component));
  World::Current().ComponentAdded(raw);
}

void Destroy(Object* object, double delay) {
  World::Current().RequestDestroy(object, delay);
}

void DestroyImmediate(Object* object) {
  World::Current().DestroyImmediate(object);
}

void DontDestroyOnLoad(GameObject* object) {
  if (!object)
    return;
  if (object->transform().parent()) {
    Log::Warning(
        "DontDestroyOnLoad only works for root GameObjects or components on root "
        "GameObjects.");
    return;
  }
  SceneManager::Current().MoveToPersistent(object);
}

}  // namespace engine
