/*
 * Builds each game object around its transform and passes whatever concerns other objects
 * (creation, lookup, activation, destruction) to the current World. An object owns its components
 * through components_; the transform is the first of them, and transform_ is a plain pointer to
 * it. Whether an object is active in the hierarchy is not stored but worked out at each question
 * from its own flag and those of its ancestors.
 */
#include "engine/game_object.h"

#include "engine/log.h"
#include "engine/scene.h"
#include "engine/world.h"

namespace engine {

GameObject::GameObject(std::string name, TransformKind kind) : name_(std::move(name)) {
  std::unique_ptr<Transform> transform;
  if (kind == TransformKind::Rect) {
    transform = std::make_unique<RectTransform>();
  } else {
    transform = std::make_unique<Transform>();
  }
  // Taken before the move below empties `transform`; the pointer stays good because components_
  // then owns the same heap object.
  transform_ = transform.get();
  transform_->game_object_ = this;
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

bool GameObject::activeInHierarchy() const {
  for (const GameObject* o = this; o;
       o = o->transform_->parent_ ? &o->transform_->parent_->gameObject() : nullptr) {
    if (!o->active_self_)
      return false;
  }
  return true;
}

void GameObject::SetActive(bool active) {
  if (active_self_ == active)
    return;
  // The flag may change without effect: under an inactive parent both answers are false, and the
  // World is told nothing.
  const bool was_active = activeInHierarchy();
  active_self_ = active;
  if (was_active != activeInHierarchy()) {
    World::Current().HierarchyActivationChanged(this, !was_active);
  }
}

RectTransform* GameObject::rectTransform() const {
  return dynamic_cast<RectTransform*>(transform_);
}

void GameObject::Attach(std::unique_ptr<Component> component, FrameHooks hooks) {
  Component* raw = component.get();
  // The owner and the hooks are set before ComponentAdded, so the World is handed a component that
  // is already complete.
  raw->game_object_ = this;
  raw->hooks_ = hooks;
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
