#include "engine/objects/world.h"

#include <algorithm>
#include <utility>

#include "engine/exception.h"
#include "engine/guarded.h"
#include "engine/log.h"
#include "engine/memory/keep_room.h"
#include "engine/objects/change_counts.h"
#include "engine/objects/component.h"
#include "engine/objects/game_object.h"
#include "engine/objects/named_calls.h"
#include "engine/objects/scene.h"
#include "engine/time/routine_scheduler.h"
#include "engine/time/time.h"

namespace engine {
namespace {

// How many components ahead a walk fetches into the cache.
constexpr size_t kPrefetchDistance = 16;

void CollectTree(GameObject* object, std::vector<GameObject*>& out) {
  out.push_back(object);
  for (Transform* child : object->transform().children())
    CollectTree(&child->gameObject(), out);
}

}  // namespace

World::World(const Clock& clock, RoutineScheduler& routines) : clock_(clock), routines_(routines) {
  activation_scratch_.Prepare(kActivationDepths);
}

World::~World() {
  Clear();
}

GameObject* World::CreateObject(std::string name, TransformKind kind) {
  auto object = std::unique_ptr<GameObject>(new GameObject(std::move(name), kind));
  GameObject* raw = object.get();
  objects_.push_back(std::move(object));
  // Room for the largest tree a change of activation may list: all objects. Doubled, so that a
  // run of creations reserves a few times only.
  activation_scratch_.KeepRoom(&ActivationLists::tree, objects_.size(), activation_tree_room_);
  LayoutChanges::Count();
  Scene* scene = scenes_ ? scenes_->TargetForNewObjects() : nullptr;
  raw->scene_ = scene;
  if (scene)
    scene->roots_.push_back(raw);
  if (constructing()) {
    raw->under_construction_ = true;
    scopes_.back().objects.emplace_back(raw);
  }
  return raw;
}

World::TypeCache& World::type_cache(size_t slot, std::unique_ptr<TypeCache> (*make)()) {
  if (slot >= type_caches_.size())
    type_caches_.resize(slot + 1);
  std::unique_ptr<TypeCache>& cache = type_caches_[slot];
  if (!cache) {
    cache = make();
    made_type_caches_.push_back(cache.get());
  }
  return *cache;
}

void World::TypeCachesSee(Component& component) {
  for (TypeCache* cache : made_type_caches_) {
    if (!cache->stale && cache->Holds(component))
      cache->stale = true;
  }
}

void World::ComponentAdded(Component* component) {
  component->order_ = next_component_order_++;
  ComponentChanges::Count();
  TypeCachesSee(*component);
  LayoutChanges::Count();
  // Asked through the kept answer for the component's type: a failed dynamic_cast walks the
  // whole class tree, and most components are no transform.
  if (!ComponentAs<Transform>(component)) {
    components_.entries.push_back({component->order_, component});
    component->listed_ = true;
  }
  activation_scratch_.KeepRoom(&ActivationLists::components,
                               component->gameObject().components().size(),
                               activation_components_room_);
  // Room for every component to wait for its start at once, as a tree of never-started ones
  // switched on in the middle of a level may; RunStarts gives the list it swaps with as much.
  KeepRoomFor(pending_start_, components_.entries.size() + objects_.size());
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
  component->awoken_ = true;
  Guarded([&] { component->Awake(); });
}

void World::Enable(Component* component) {
  if (component->on_enabled_ || component->destroy_requested_)
    return;
  component->on_enabled_ = true;
  if (!component->started_)
    pending_start_.emplace_back(component);
  RefreshFrameLists(component);
  Guarded([&] { component->OnEnable(); });
}

void World::Disable(Component* component) {
  if (!component->on_enabled_)
    return;
  component->on_enabled_ = false;
  RefreshFrameLists(component);
  Guarded([&] { component->OnDisable(); });
}

void World::HierarchyActivationChanged(GameObject* root, bool active) {
  const Scratch<ActivationLists>::Lease scratch(activation_scratch_);
  std::vector<GameObject*>& tree = scratch->tree;
  tree.clear();
  CollectTree(root, tree);
  for (GameObject* object : tree) {
    // Only objects whose own state lets the change through are affected.
    if (active != object->activeInHierarchy())
      continue;
    if (object->under_construction_) {
      // Its hooks wait for the build's end, but a routine or timed call it started ends now, as
      // it would on any hidden object.
      if (!active) {
        // Copy: the routines' frames end here, and their destructors may add components.
        std::vector<Component*>& components = scratch->components;
        components.clear();
        for (const auto& c : object->components())
          components.push_back(c.get());
        for (Component* c : components)
          EndOwnedWork(c);
      }
      continue;
    }
    // Copy: hooks may add components.
    std::vector<Component*>& components = scratch->components;
    components.clear();
    for (const auto& c : object->components())
      components.push_back(c.get());
    for (Component* c : components) {
      if (active) {
        Awaken(c);
        if (c->enabled_ && c->gameObject().activeInHierarchy())
          Enable(c);
      } else {
        Disable(c);
        EndOwnedWork(c);
      }
    }
  }
}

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

void World::BeginConstruction() {
  scopes_.push_back({true, {}});
}

void World::BeginLive() {
  scopes_.push_back({false, {}});
}

void World::EndLive() {
  scopes_.pop_back();
}

void World::EndConstruction() {
  std::vector<Handle<GameObject>> built = std::move(scopes_.back().objects);
  scopes_.pop_back();
  for (const Handle<GameObject>& handle : built) {
    if (GameObject* object = handle.get())
      object->under_construction_ = false;
  }
  // One list for every object's components, filled anew for each (a nested build has its own).
  std::vector<Component*> components;
  for (const Handle<GameObject>& handle : built) {
    GameObject* object = handle.get();
    if (!object || !object->activeInHierarchy())
      continue;
    components.clear();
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
  if (delay_seconds > 0) {
    delayed_destroy_.push_back(
        {Handle<Object>(object), clock_.time_us() + ToMicroseconds(delay_seconds)});
    return;
  }
  if (auto* go = dynamic_cast<GameObject*>(object)) {
    if (go->destroy_requested_)
      return;
    go->destroy_requested_ = true;
    LayoutChanges::Count();
    SwitchChanges::Count();
    for (const auto& c : go->components())
      RefreshFrameLists(c.get());
  } else if (auto* c = dynamic_cast<Component*>(object)) {
    if (c->destroy_requested_ || !MayDestroy(*c))
      return;
    c->destroy_requested_ = true;
    LayoutChanges::Count();
    SwitchChanges::Count();
    RefreshFrameLists(c);
  }
  pending_destroy_.emplace_back(object);
}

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
  // Two lists that swap roles, so that a frame with nothing new to start allocates nothing.
  starting_.clear();
  starting_.swap(pending_start_);
  for (const Handle<Component>& handle : starting_) {
    Component* c = handle.get();
    if (!c || c->started_)
      continue;
    if (!c->isActiveAndEnabled()) {
      // One switched off is queued again by its next enabling; one still counted as enabled
      // waits here for the state that lets it start.
      if (c->on_enabled_)
        pending_start_.push_back(handle);
      continue;
    }
    c->started_ = true;
    RefreshFrameLists(c);
    Guarded([&] { c->Start(); });
  }
  starting_.clear();
  if (starting_.capacity() < pending_start_.capacity())
    starting_.reserve(pending_start_.capacity());
}

void World::FrameList::Join(Component* component) {
  auto it = std::lower_bound(entries.begin(), entries.end(), component->order_,
                             [](const Entry& e, uint64_t order) { return e.order < order; });
  if (it != entries.end() && it->order == component->order_) {
    it->component = component;  // back in the gap it left
    return;
  }
  if (walking != kNotWalking && static_cast<size_t>(it - entries.begin()) <= walking) {
    // It comes before the one being called, where the walk has been: it joins after the walk,
    // which thus goes on with its index as it is.
    passed.push_back({component->order_, component});
    return;
  }
  entries.insert(it, {component->order_, component});
}

void World::FrameList::Leave(const Component* component) {
  auto it = std::lower_bound(entries.begin(), entries.end(), component->order_,
                             [](const Entry& e, uint64_t order) { return e.order < order; });
  if (it != entries.end() && it->component == component) {
    it->component = nullptr;
    has_gaps = true;
    return;
  }
  std::erase_if(passed, [&](const Entry& e) { return e.component == component; });
}

void World::FrameList::EndWalk() {
  walking = kNotWalking;
  for (const Entry& entry : passed)
    Join(entry.component);
  passed.clear();
}

void World::FrameList::CloseGaps() {
  if (!has_gaps)
    return;
  std::erase_if(entries, [](const Entry& e) { return e.component == nullptr; });
  has_gaps = false;
}

void World::RefreshFrameLists(Component* c) {
  const bool live = c->started_ && c->on_enabled_ && !c->destroy_requested_ &&
                    !c->gameObject().destroy_requested_;
  if (live == c->in_frame_lists_)
    return;
  c->in_frame_lists_ = live;
  for (auto [hook, list] :
       {std::pair{kFixedUpdateHook, &fixed_updates_}, std::pair{kUpdateHook, &updates_},
        std::pair{kLateUpdateHook, &late_updates_}}) {
    if (!(c->hooks_ & hook))
      continue;
    if (live)
      list->Join(c);
    else
      list->Leave(c);
  }
}

void World::Unlist(Component* c) {
  if (c->in_frame_lists_) {
    c->in_frame_lists_ = false;
    fixed_updates_.Leave(c);
    updates_.Leave(c);
    late_updates_.Leave(c);
  }
  if (c->listed_) {
    c->listed_ = false;
    components_.Leave(c);
  }
}

template <void (Component::*Hook)()>
void World::Walk(FrameList& list) {
  // Entries may join (after the one being called) and leave while it walks.
  for (size_t i = 0; i < list.entries.size(); ++i) {
    list.walking = i;
    // Components lie apart in memory: fetching ahead keeps the walk from waiting on each.
    if (i + kPrefetchDistance < list.entries.size())
      __builtin_prefetch(list.entries[i + kPrefetchDistance].component);
    if (Component* c = list.entries[i].component)
      Guarded([c] { (c->*Hook)(); });
  }
  list.EndWalk();
}

template <class F>
void World::ForEachEnabled(F&& f) {
  // Components added meanwhile wait for the next notice.
  const size_t count = components_.entries.size();
  for (size_t i = 0; i < count; ++i) {
    Component* c = components_.entries[i].component;
    if (c && c->on_enabled_ && !c->destroy_requested_)
      f(c);
  }
}

void World::RunFixedUpdates() {
  Walk<&Component::FixedUpdate>(fixed_updates_);
}

void World::RunUpdates() {
  Walk<&Component::Update>(updates_);
}

void World::RunLateUpdates() {
  Walk<&Component::LateUpdate>(late_updates_);
}

void World::FlushDestroyed() {
  // Destruction may request more destruction (OnDestroy hooks); keep going until none is left.
  while (!pending_destroy_.empty()) {
    std::vector<Handle<Object>> batch;
    batch.swap(pending_destroy_);
    for (const Handle<Object>& handle : batch) {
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
  for (FrameList* list : {&components_, &fixed_updates_, &updates_, &late_updates_})
    list->CloseGaps();
}

bool World::MayDestroy(const Component& component) {
  if (!ComponentAs<Transform>(&component))
    return true;
  Log::Error("Can't destroy Transform component of '" + component.name() +
             "'. If you want to destroy the game object, please call Destroy on the game object "
             "instead.");
  return false;
}

void World::DestroyImmediate(Object* object) {
  if (auto* go = dynamic_cast<GameObject*>(object)) {
    DestroyObjectTree(go);
  } else if (auto* c = dynamic_cast<Component*>(object)) {
    if (MayDestroy(*c))
      DestroyComponentNow(c);
  }
}

void World::DestroyComponentNow(Component* component) {
  GameObject& object = component->gameObject();
  Disable(component);
  EndOwnedWork(component);
  if (component->awoken_)
    Guarded([&] { component->OnDestroy(); });
  Unlist(component);
  ComponentChanges::Count();
  TypeCachesSee(*component);
  LayoutChanges::Count();
  auto& list = object.components_;
  auto it = std::find_if(list.begin(), list.end(),
                         [&](const std::unique_ptr<Component>& c) { return c.get() == component; });
  if (it != list.end())
    list.erase(it);
}

void World::EndOwnedWork(Component* component) {
  // Most components run no routine: the scheduler is not called for those, as every one of a
  // dying tree is ended here.
  if (component->routines_)
    routines_.StopAll(component, RoutineStatus::OwnerLost);
  if (named_calls_)
    named_calls_->Cancel(*component);
}

void World::DestroyObjectTree(GameObject* object) {
  const Scratch<DestructionLists>::Lease scratch(destruction_scratch_);
  std::vector<GameObject*>& tree = scratch->tree;
  tree.clear();
  CollectTree(object, tree);
  std::vector<Handle<GameObject>>& handles = scratch->objects;
  handles.assign(tree.begin(), tree.end());
  // One list for every object's components, filled anew for each.
  std::vector<Handle<Component>>& components = scratch->components;
  for (const Handle<GameObject>& handle : handles) {
    GameObject* go = handle.get();
    if (!go)
      continue;
    go->destroy_requested_ = true;
    LayoutChanges::Count();
    SwitchChanges::Count();
    components.clear();
    for (const auto& c : go->components())
      components.emplace_back(c.get());
    for (const Handle<Component>& ch : components) {
      Component* c = ch.get();
      if (!c)
        continue;
      c->destroy_requested_ = true;
      Disable(c);
      EndOwnedWork(c);
      if (c->awoken_)
        Guarded([&] { c->OnDestroy(); });
    }
  }
  if (GameObject* root = handles.front().get())
    Detach(root);
  // Objects are listed as they are made, a parent before its children, so in this order (the
  // tree's last first) each one is most often listed just before the one erased before it: the
  // search starts there and goes back, then looks at the rest.
  size_t hint = objects_.size();
  const auto owned_at = [&](const GameObject* go) {
    for (size_t i = hint; i-- > 0;) {
      if (objects_[i].get() == go)
        return i;
    }
    for (size_t i = hint; i < objects_.size(); ++i) {
      if (objects_[i].get() == go)
        return i;
    }
    return objects_.size();
  };
  // Each one is taken out where it lies, and the list closes the gaps in one pass from the
  // first, instead of moving all that follows at each erase; then they end in the order taken.
  std::vector<std::unique_ptr<GameObject>>& dying = scratch->dying;
  size_t first_gap = objects_.size();
  for (auto it = handles.rbegin(); it != handles.rend(); ++it) {
    GameObject* go = it->get();
    if (!go)
      continue;
    for (const auto& c : go->components()) {
      Unlist(c.get());
      TypeCachesSee(*c);
    }
    if (const size_t owned = owned_at(go); owned < objects_.size()) {
      hint = owned;
      first_gap = std::min(first_gap, owned);
      dying.push_back(std::move(objects_[owned]));
    }
  }
  objects_.erase(std::remove(objects_.begin() + static_cast<std::ptrdiff_t>(first_gap),
                             objects_.end(), nullptr),
                 objects_.end());
  for (std::unique_ptr<GameObject>& go : dying)
    go.reset();
  dying.clear();
  ComponentChanges::Count();
  LayoutChanges::Count();
}

void World::Detach(GameObject* root) {
  Transform& transform = root->transform();
  if (transform.parent_) {
    std::erase(transform.parent_->children_, &transform);
    transform.parent_ = nullptr;
    GameObject::HierarchyChanged();
    PlacementChanges::Count();
    transform.Moved();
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
    GameObject* root = objects_.front().get();
    while (root->transform().parent())
      root = &root->transform().parent()->gameObject();
    DestroyObjectTree(root);
  }
  for (FrameList* list : {&components_, &fixed_updates_, &updates_, &late_updates_})
    list->entries.clear();
  pending_destroy_.clear();
  pending_start_.clear();
  delayed_destroy_.clear();
}

size_t World::component_count() const {
  size_t n = 0;
  for (const auto& o : objects_)
    n += o->components().size();
  return n;
}

}  // namespace engine
