/*
 * Takes components through their life: Awake at most once, OnEnable and OnDisable in alternation,
 * Start before the first update, OnDestroy only after an Awake. Adding a component, showing an
 * object and closing a construction scope all lead to Awaken and then Enable, which queues the
 * component for RunStarts; the update passes reach only started components. RequestDestroy marks
 * and queues, and FlushDestroyed does the destroying. Since a hook may create, hide or destroy
 * things, the loops that run hooks walk copies, handles or a fixed index range.
 */
#include "engine/world.h"

#include <algorithm>

#include "engine/component.h"
#include "engine/exception.h"
#include "engine/game_object.h"
#include "engine/guarded.h"
#include "engine/log.h"
#include "engine/routine_scheduler.h"
#include "engine/scene.h"
#include "engine/time.h"

namespace engine {
namespace {

// Lists a parent before its children. DestroyObjectTree relies on this order: it runs hooks from
// the top down and frees in reverse, leaves first.
void CollectTree(GameObject* object, std::vector<GameObject*>& out) {
  out.push_back(object);
  for (Transform* child : object->transform().children())
    CollectTree(&child->gameObject(), out);
}

}  // namespace

World::World(const Clock& clock, RoutineScheduler& routines) : clock_(clock), routines_(routines) {}

// Clear still runs OnDisable and OnDestroy hooks and stops routines, so the scheduler and whatever
// those hooks use must exist until this returns.
World::~World() {
  Clear();
}

GameObject* World::CreateObject(std::string name, TransformKind kind) {
  auto object = std::unique_ptr<GameObject>(new GameObject(std::move(name), kind));
  GameObject* raw = object.get();
  objects_.push_back(std::move(object));
  // Without a scene list or a target scene the object has a null scene_ and appears in no root
  // list; objects_ owns it either way.
  Scene* scene = scenes_ ? scenes_->TargetForNewObjects() : nullptr;
  raw->scene_ = scene;
  if (scene)
    scene->roots_.push_back(raw);
  // The flag holds back Awake and OnEnable for the object's components until EndConstruction,
  // which finds the object through the innermost scope's list.
  if (constructing()) {
    raw->under_construction_ = true;
    scopes_.back().objects.push_back(raw);
  }
  return raw;
}

void World::ComponentAdded(Component* component) {
  // Transforms stay out of behaviours_, so the update and broadcast passes never visit them.
  // in_update_list_ tells the destroying code whether there is an entry to blank.
  if (!dynamic_cast<Transform*>(component)) {
    behaviours_.push_back(component);
    component->in_update_list_ = true;
  }
  if (component->gameObject().under_construction_)
    return;
  if (component->gameObject().activeInHierarchy()) {
    Awaken(component);
    if (component->enabled_ && component->gameObject().activeInHierarchy())
      Enable(component);
  }
}

void World::Awaken(Component* component) {
  if (component->awoken_)
    return;
  // Set before the hook runs, so an Awake that leads back here, for example by switching its
  // object off and on, doesn't run twice.
  component->awoken_ = true;
  Guarded([&] { component->Awake(); });
}

// Callers check enabled_ and the object's activity first; this only guards against a second
// OnEnable and against components about to be destroyed.
void World::Enable(Component* component) {
  if (component->on_enabled_ || component->destroy_requested_)
    return;
  component->on_enabled_ = true;
  // A component enabled, disabled and enabled again before its Start is queued twice; RunStarts
  // skips the second entry because started_ is set by then.
  if (!component->started_)
    pending_start_.emplace_back(component);
  Guarded([&] { component->OnEnable(); });
}

// The flag pairs the hooks: a component that never had OnEnable gets no OnDisable, and destroying
// an already disabled one doesn't repeat it.
void World::Disable(Component* component) {
  if (!component->on_enabled_)
    return;
  component->on_enabled_ = false;
  Guarded([&] { component->OnDisable(); });
}

void World::HierarchyActivationChanged(GameObject* root, bool active) {
  std::vector<GameObject*> tree;
  CollectTree(root, tree);
  for (GameObject* object : tree) {
    // EndConstruction reads the object's state for itself later, so a change made during
    // construction needs no hooks now.
    if (object->under_construction_)
      continue;
    // Only objects whose own state lets the change through are affected.
    if (active != object->activeInHierarchy())
      continue;
    // Copy: hooks may add components.
    std::vector<Component*> components;
    for (const auto& c : object->components())
      components.push_back(c.get());
    for (Component* c : components) {
      if (active) {
        Awaken(c);
        if (c->enabled_ && c->gameObject().activeInHierarchy())
          Enable(c);
      } else {
        Disable(c);
        // Hiding an object ends its components' routines. ComponentEnabledChanged makes no such
        // call when a single component is switched off.
        routines_.StopAll(c, RoutineStatus::OwnerLost);
      }
    }
  }
}

// On an inactive object nothing happens now; enabled_ is read when the object is next shown.
void World::ComponentEnabledChanged(Component* component) {
  GameObject& object = component->gameObject();
  if (object.under_construction_ || !object.activeInHierarchy())
    return;
  if (component->enabled_) {
    Awaken(component);
    if (component->gameObject().activeInHierarchy())
      Enable(component);
  } else {
    Disable(component);
  }
}

// Scopes form a stack. Each Begin needs its matching End in reverse order, because both End
// methods pop whatever entry is on top.
void World::BeginConstruction() {
  scopes_.push_back({true, {}});
}

void World::BeginLive() {
  scopes_.push_back({false, {}});
}

void World::EndLive() {
  scopes_.pop_back();
}

// Brings the scope's objects to life in the order they were made. Each component gets Awake and
// OnEnable before the next one's Awake, so an Awake can't count on later components being awake.
void World::EndConstruction() {
  std::vector<GameObject*> built = std::move(scopes_.back().objects);
  // Popped before any hook runs, so objects made by an Awake don't join the finished scope. The
  // list was moved out first because the pop destroys it.
  scopes_.pop_back();
  // Handles, because an Awake may destroy an object that comes later in the list.
  std::vector<Handle<GameObject>> handles(built.begin(), built.end());
  // All flags are cleared before the first Awake, so a hook that adds a component to another
  // object of this scope finds that object live.
  for (GameObject* object : built)
    object->under_construction_ = false;
  for (const Handle<GameObject>& handle : handles) {
    GameObject* object = handle.get();
    if (!object || !object->activeInHierarchy())
      continue;
    std::vector<Component*> components;
    for (const auto& c : object->components())
      components.push_back(c.get());
    for (Component* c : components) {
      Awaken(c);
      // An Awake may have hidden its own object; it is enabled when shown again.
      if (c->enabled_ && c->gameObject().activeInHierarchy())
        Enable(c);
    }
  }
}

void World::RequestDestroy(Object* object, double delay_seconds) {
  if (!object)
    return;
  // A delayed object isn't marked, so it keeps updating until it is due. A delay of 0.5 s asked
  // for at 2,000,000 µs is due at 2,500,000 µs.
  if (delay_seconds > 0) {
    delayed_destroy_.push_back(
        {Handle<Object>(object), clock_.time_us() + ToMicroseconds(delay_seconds)});
    return;
  }
  // The mark takes the target out of the update passes at once and makes repeated requests
  // harmless: only the first is queued.
  if (auto* go = dynamic_cast<GameObject*>(object)) {
    if (go->destroy_requested_)
      return;
    go->destroy_requested_ = true;
  } else if (auto* c = dynamic_cast<Component*>(object)) {
    if (c->destroy_requested_)
      return;
    if (dynamic_cast<Transform*>(c)) {
      Log::Error("Can't destroy Transform component of '" + c->name() +
                 "'. If you want to destroy the game object, please call Destroy on the game "
                 "object instead.");
      return;
    }
    c->destroy_requested_ = true;
  }
  pending_destroy_.emplace_back(object);
}

// Turns due entries into ordinary requests; the objects themselves go in the next FlushDestroyed.
// An entry is due once the clock equals its time, and one whose object is already gone is dropped.
void World::RunDelayedDestroys() {
  std::vector<Delayed> due;
  std::erase_if(delayed_destroy_, [&](const Delayed& d) {
    if (!d.object)
      return true;
    if (clock_.time_us() < d.at_us)
      return false;
    due.push_back(d);
    return true;
  });
  for (const Delayed& d : due) {
    if (Object* o = d.object.get())
      RequestDestroy(o, 0);
  }
}

void World::RunStarts() {
  std::vector<Handle<Component>> starting;
  // Components enabled by a Start hook land in the emptied list and wait for the next RunStarts,
  // so this loop always ends.
  starting.swap(pending_start_);
  for (const Handle<Component>& handle : starting) {
    Component* c = handle.get();
    if (!c || c->started_)
      continue;
    if (!c->isActiveAndEnabled()) {
      pending_start_.push_back(handle);  // starts when it is enabled again
      continue;
    }
    c->started_ = true;
    Guarded([&] { c->Start(); });
  }
}

// The count is taken once, so components added by a hook wait for the next pass. Indexing is
// needed because such an addition may reallocate the vector. Null entries belong to components
// destroyed meanwhile. FlushDestroyed and Clear shorten the list, so neither may run inside a
// pass.
template <class F>
void World::ForEachLive(F&& f) {
  const size_t count = behaviours_.size();
  for (size_t i = 0; i < count; ++i) {
    Component* c = behaviours_[i];
    if (!c || !c->on_enabled_ || !c->started_ || c->destroy_requested_ ||
        c->gameObject().destroy_requested()) {
      continue;
    }
    f(c);
  }
}

// Unlike ForEachLive this includes components still waiting for their Start, so they hear
// application events too.
template <class F>
void World::ForEachEnabled(F&& f) {
  const size_t count = behaviours_.size();
  for (size_t i = 0; i < count; ++i) {
    Component* c = behaviours_[i];
    if (c && c->on_enabled_ && !c->destroy_requested_)
      f(c);
  }
}

void World::RunFixedUpdates() {
  ForEachLive([](Component* c) { Guarded([&] { c->FixedUpdate(); }); });
}

void World::RunUpdates() {
  ForEachLive([](Component* c) { Guarded([&] { c->Update(); }); });
}

void World::RunLateUpdates() {
  ForEachLive([](Component* c) { Guarded([&] { c->LateUpdate(); }); });
}

void World::FlushDestroyed() {
  // Destruction may request more destruction (OnDestroy hooks); keep going until none is left.
  while (!pending_destroy_.empty()) {
    std::vector<Handle<Object>> batch;
    batch.swap(pending_destroy_);
    for (const Handle<Object>& handle : batch) {
      // Null when an earlier entry took this one along, for example a child queued after its
      // parent.
      Object* object = handle.get();
      if (!object)
        continue;
      if (auto* go = dynamic_cast<GameObject*>(object)) {
        DestroyObjectTree(go);
      } else if (auto* c = dynamic_cast<Component*>(object)) {
        DestroyComponentNow(c);
      }
    }
  }
  // Entries are blanked during destruction and squeezed out only here, because erasing them in the
  // middle of an update pass would shift later components past its index.
  if (behaviours_dirty_) {
    std::erase(behaviours_, nullptr);
    behaviours_dirty_ = false;
  }
}

// Runs the hooks and frees the tree before returning, without waiting for FlushDestroyed. `object`
// must not be null; requests already queued for it find an empty handle later.
void World::DestroyImmediate(GameObject* object) {
  DestroyObjectTree(object);
}

// OnDisable comes before OnDestroy, and the update entry is blanked before the final erase frees
// the component.
void World::DestroyComponentNow(Component* component) {
  GameObject& object = component->gameObject();
  Disable(component);
  routines_.StopAll(component, RoutineStatus::OwnerLost);
  if (component->awoken_)
    Guarded([&] { component->OnDestroy(); });
  if (component->in_update_list_) {
    std::replace(behaviours_.begin(), behaviours_.end(), component,
                 static_cast<Component*>(nullptr));
    behaviours_dirty_ = true;
  }
  auto& list = object.components_;
  auto it = std::find_if(list.begin(), list.end(),
                         [&](const std::unique_ptr<Component>& c) { return c.get() == component; });
  if (it != list.end())
    list.erase(it);
}

// Works in three steps: all hooks run while the whole tree still exists, then the root is
// unlinked, then the objects are freed.
void World::DestroyObjectTree(GameObject* object) {
  std::vector<GameObject*> tree;
  CollectTree(object, tree);
  std::vector<Handle<GameObject>> handles(tree.begin(), tree.end());
  for (const Handle<GameObject>& handle : handles) {
    GameObject* go = handle.get();
    if (!go)
      continue;
    // Marked before the hooks, so a destroy request for the same object from one of them is
    // ignored.
    go->destroy_requested_ = true;
    std::vector<Handle<Component>> components;
    for (const auto& c : go->components())
      components.emplace_back(c.get());
    for (const Handle<Component>& ch : components) {
      Component* c = ch.get();
      if (!c)
        continue;
      c->destroy_requested_ = true;
      Disable(c);
      routines_.StopAll(c, RoutineStatus::OwnerLost);
      if (c->awoken_)
        Guarded([&] { c->OnDestroy(); });
    }
  }
  // Only the root is unlinked, as nothing outside the tree lists the inner objects. It must
  // precede the freeing, or the parent or scene would keep a dangling pointer.
  if (GameObject* root = handles.front().get())
    Detach(root);
  for (auto it = handles.rbegin(); it != handles.rend(); ++it) {
    GameObject* go = it->get();
    if (!go)
      continue;
    // The components are read anew, so those added by the hooks above are blanked as well before
    // their object frees them.
    for (const auto& c : go->components()) {
      if (c->in_update_list_) {
        std::replace(behaviours_.begin(), behaviours_.end(), c.get(),
                     static_cast<Component*>(nullptr));
        behaviours_dirty_ = true;
      }
    }
    auto owned = std::find_if(objects_.begin(), objects_.end(),
                              [&](const std::unique_ptr<GameObject>& p) { return p.get() == go; });
    if (owned != objects_.end())
      objects_.erase(owned);
  }
}

// An object with a parent is taken from the parent's children; only one without a parent is looked
// for among its scene's roots.
void World::Detach(GameObject* root) {
  Transform& transform = root->transform();
  if (transform.parent_) {
    std::erase(transform.parent_->children_, &transform);
    transform.parent_ = nullptr;
  } else if (root->scene_) {
    std::erase(root->scene_->roots_, root);
  }
}

void World::BroadcastApplicationPause(bool paused) {
  ForEachEnabled([&](Component* c) { Guarded([&] { c->OnApplicationPause(paused); }); });
}

void World::BroadcastApplicationFocus(bool focused) {
  ForEachEnabled([&](Component* c) { Guarded([&] { c->OnApplicationFocus(focused); }); });
}

void World::BroadcastApplicationQuit() {
  ForEachEnabled([](Component* c) { Guarded([&] { c->OnApplicationQuit(); }); });
}

void World::Clear() {
  // Roots first; their trees go with them.
  while (!objects_.empty()) {
    // The oldest object may have been placed under a newer one, so the climb finds the top of its
    // tree. Objects made by OnDestroy hooks join objects_ and are taken in a later round.
    GameObject* root = objects_.front().get();
    while (root->transform().parent())
      root = &root->transform().parent()->gameObject();
    DestroyObjectTree(root);
  }
  behaviours_.clear();
  pending_destroy_.clear();
  pending_start_.clear();
  delayed_destroy_.clear();
}

// Counts what the objects own rather than behaviours_, which leaves out Transforms and may hold
// nulls.
size_t World::component_count() const {
  size_t n = 0;
  for (const auto& o : objects_)
    n += o->components().size();
  return n;
}

}  // namespace engine
