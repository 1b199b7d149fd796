// Internal: the engine's objects and the order of their lifecycle calls.
//
// The world owns every game object in creation order, runs Awake / OnEnable / Start / Update /
// LateUpdate / OnDisable / OnDestroy at the right moments, and flushes destruction at the end of
// the frame. For each per-frame hook (FixedUpdate, Update, LateUpdate) it keeps a list of the
// live components (started, enabled, on an active object, not being destroyed) whose type
// overrides that hook, in creation order; a component joins and leaves as its state changes,
// and the lists close their gaps at the frame's end. A walk calls what is listed when its turn
// comes, so a component enabled during a walk is called in it when it was created after the one
// being called, and one disabled before its turn is not.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/current.h"
#include "engine/objects/object.h"

namespace engine {

class Clock;
class Component;
class GameObject;
class NamedCalls;
class Scene;
class SceneManager;
class RoutineScheduler;
enum class TransformKind;

class World {
 public:
  // The running engine's World.
  static World& Current() { return engine::Current<World>::Get(); }
  World(const Clock& clock, RoutineScheduler& routines);
  ~World();
  void set_scenes(SceneManager* scenes) { scenes_ = scenes; }
  SceneManager& scenes() const { return *scenes_; }
  // The timed calls that end with their component (deactivated or destroyed).
  void set_named_calls(NamedCalls* calls) { named_calls_ = calls; }

  GameObject* CreateObject(std::string name, TransformKind kind);
  // Called when a component joins its object.
  void ComponentAdded(Component* component);
  // Called when an object's activeInHierarchy changed.
  void HierarchyActivationChanged(GameObject* root, bool active);
  void ComponentEnabledChanged(Component* component);

  // While building, creation hooks wait; the build's end runs them for the objects made in that
  // build. Builds nest: an inner build (a template instantiated from a layout) wakes its own
  // objects when it ends.
  void BeginConstruction();
  void EndConstruction();
  // Inside a build, objects made between these two wake at once (the persistent services).
  void BeginLive();
  void EndLive();
  bool constructing() const { return !scopes_.empty() && scopes_.back().deferred; }

  // Makes objects wake at once for its lifetime, even inside a build.
  class LiveScope {
   public:
    explicit LiveScope(World& world) : world_(world) { world_.BeginLive(); }
    ~LiveScope() { world_.EndLive(); }
    LiveScope(const LiveScope&) = delete;
    LiveScope& operator=(const LiveScope&) = delete;

   private:
    World& world_;
  };

  void RequestDestroy(Object* object, double delay_seconds);
  // Destroys an object (with its children) or a component now, with OnDisable and OnDestroy
  // (scene unloading, engine::DestroyImmediate). Safe during a frame's update walk: the
  // per-frame list is only compacted when destruction is flushed.
  void DestroyImmediate(Object* object);

  void RunDelayedDestroys();
  void RunStarts();
  void RunFixedUpdates();
  void RunUpdates();
  void RunLateUpdates();
  void FlushDestroyed();
  void BroadcastApplicationPause(bool paused);
  void BroadcastApplicationFocus(bool focused);
  void BroadcastApplicationQuit();
  // Destroys everything (engine shutdown).
  void Clear();

  const std::vector<std::unique_ptr<GameObject>>& objects() const { return objects_; }
  size_t component_count() const;

  // A list kept for one component type (engine/objects/components_of_type.h). It goes stale only
  // when a component it would hold comes or goes: the others change neither its members nor their
  // order (objects keep their creation order, components theirs).
  struct TypeCache {
    virtual ~TypeCache() = default;
    // Whether `component` is of the list's type.
    virtual bool Holds(Component& component) const = 0;
    bool stale = true;
  };
  // The list kept in the slot its type was given, made by `make` at the first request.
  TypeCache& type_cache(size_t slot, std::unique_ptr<TypeCache> (*make)());

 private:
  void Awaken(Component* component);
  void Enable(Component* component);
  void Disable(Component* component);
  void DestroyObjectTree(GameObject* object);
  // Marks stale the kept lists that hold components like `component`, which comes or goes.
  void TypeCachesSee(Component& component);
  // Takes the top of a dying tree out of its parent's children (or its scene's roots), without
  // the activation hooks a re-parenting would run.
  void Detach(GameObject* root);
  void DestroyComponentNow(Component* component);
  // The components of one per-frame hook, in creation order; null where one left.
  struct FrameList {
    static constexpr size_t kNotWalking = static_cast<size_t>(-1);
    struct Entry {
      uint64_t order;
      Component* component;
    };
    void Join(Component* component);
    void Leave(const Component* component);
    // Lets in the components that joined where the walk had been.
    void EndWalk();
    void CloseGaps();
    std::vector<Entry> entries;
    std::vector<Entry> passed;     // joined during a walk, before the entry being called
    size_t walking = kNotWalking;  // the entry being called
    bool has_gaps = false;
  };
  template <void (Component::*Hook)()>
  static void Walk(FrameList& list);
  // Puts a component in, or takes it out of, the lists of its per-frame hooks as it becomes
  // live or stops being so.
  void RefreshFrameLists(Component* component);
  // Takes a component that is going away out of every list.
  void Unlist(Component* component);
  // Ends a component's routines and timed calls: its object went inactive, or it dies.
  void EndOwnedWork(Component* component);
  // Whether a component may be destroyed: a transform goes only with its object (logged).
  static bool MayDestroy(const Component& component);
  // Components that hear the application's notices: enabled, not being destroyed.
  template <class F>
  void ForEachEnabled(F&& f);

  struct Delayed {
    Handle<Object> object;
    int64_t at_us;
  };

  const Clock& clock_;
  RoutineScheduler& routines_;
  SceneManager* scenes_ = nullptr;
  NamedCalls* named_calls_ = nullptr;
  std::vector<std::unique_ptr<GameObject>> objects_;
  uint64_t next_component_order_ = 0;
  std::vector<std::unique_ptr<TypeCache>> type_caches_;  // by slot, most empty
  std::vector<TypeCache*> made_type_caches_;             // the lists made, for each change
  FrameList components_;                                 // every component but transforms
  FrameList fixed_updates_;
  FrameList updates_;
  FrameList late_updates_;
  std::vector<Handle<Component>> pending_start_;
  std::vector<Handle<Component>> starting_;  // the ones RunStarts is going through
  // Handles: an object asked for may end sooner, when its scene unloads.
  std::vector<Handle<Object>> pending_destroy_;
  std::vector<Delayed> delayed_destroy_;
  struct BuildScope {
    bool deferred;
    // Handles, so an object destroyed at once inside its own build is skipped when it ends.
    std::vector<Handle<GameObject>> objects;
  };
  std::vector<BuildScope> scopes_;
  // Lists kept for their room, one set per depth of nesting (a hook run from a walk may start
  // another walk of the same kind), so that a walk allocates only when its lists outgrow them.
  template <class Lists>
  class Scratch {
   public:
    // The set of the next depth, as its last user left it, for as long as the lease lives.
    class Lease {
     public:
      explicit Lease(Scratch& scratch) : scratch_(scratch), lists_(scratch.Enter()) {}
      ~Lease() { --scratch_.depth_; }
      Lease(const Lease&) = delete;
      Lease& operator=(const Lease&) = delete;
      Lists* operator->() const { return &lists_; }

     private:
      Scratch& scratch_;
      Lists& lists_;
    };

    // Makes the sets of the first `depths` depths now, so that a walk that far down finds one.
    void Prepare(size_t depths) {
      while (sets_.size() < depths)
        sets_.push_back(std::make_unique<Lists>());
    }
    // Gives list `member` of each set no walk holds now room for twice `needed` entries, when
    // `kept` (the room every set is known to have) falls short; a set in use is seen to at a
    // later call, `kept` saying only what every set has.
    template <class List>
    void KeepRoom(List Lists::*member, size_t needed, size_t& kept) {
      if (needed <= kept)
        return;
      const size_t room = 2 * needed;
      for (size_t i = depth_; i < sets_.size(); ++i) {
        List& list = (*sets_[i]).*member;
        if (list.capacity() < room)
          list.reserve(room);
      }
      kept = depth_ == 0 ? room : needed;
    }

   private:
    Lists& Enter() {
      if (sets_.size() <= depth_)
        sets_.push_back(std::make_unique<Lists>());
      return *sets_[depth_++];
    }
    std::vector<std::unique_ptr<Lists>> sets_;
    size_t depth_ = 0;
  };
  // What a change of activation walks. The sets of the first kActivationDepths depths are given
  // room for every object and for the most components of one as objects and components are made,
  // so that switching a tree on or off in a later frame allocates nothing.
  static constexpr size_t kActivationDepths = 3;
  struct ActivationLists {
    std::vector<GameObject*> tree;
    std::vector<Component*> components;
  };
  Scratch<ActivationLists> activation_scratch_;
  // The objects, and the components on one object, that every activation set has room for.
  size_t activation_tree_room_ = 0;
  size_t activation_components_room_ = 0;
  // What a destruction of a tree walks: handles, as hooks may end objects and components sooner.
  struct DestructionLists {
    std::vector<GameObject*> tree;
    std::vector<Handle<GameObject>> objects;
    std::vector<Handle<Component>> components;
    std::vector<std::unique_ptr<GameObject>> dying;  // out of the world's list, to be destroyed
  };
  Scratch<DestructionLists> destruction_scratch_;
};

}  // namespace engine
