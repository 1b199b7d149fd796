// Scenes: named sets of root objects built from registered layouts, and the scene manager.
//
// A layout is a function that builds a scene's objects; it is registered under the scene's name
// and its position in the build list. Loading in single mode replaces every open scene; the
// persistent scene holds objects that survive every load and never unloads.
//
//   scenes.Register("InitScene", 0, [](Scene&) { /* create objects */ });
//   SceneManager::LoadScene("MainMenu");   // happens at the start of the next frame
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/callback.h"
#include "engine/current.h"
#include "engine/event.h"
#include "engine/memory/kept_blocks.h"

namespace engine {

class GameObject;
class World;

enum class LoadSceneMode { Single, Additive };

class Scene {
 public:
  // From the kept blocks (engine/memory/kept_blocks.h): an object taken out of its parent in the
  // middle of a level joins the roots without taking room from the heap.
  using Roots = std::vector<GameObject*, KeptAllocator<GameObject*>>;

  const std::string& name() const { return name_; }
  int buildIndex() const { return build_index_; }
  int handle() const { return handle_; }
  bool isLoaded() const { return loaded_; }
  // The top-level objects in their order.
  const Roots& roots() const { return roots_; }

 private:
  friend class SceneManager;
  friend class World;
  friend class GameObject;
  friend class Transform;
  std::string name_;
  int build_index_ = -1;
  int handle_ = 0;
  bool loaded_ = false;
  Roots roots_;
};

using SceneLayout = std::function<void(Scene&)>;

// A scene load or unload in progress. A load advances at the start of each frame and reaches
// 0.9 after kLoadFrames frames; it then activates (its layout is built and, in single mode, the
// other scenes unload) unless activation is held, and is done with progress 1.
class AsyncOperation {
 public:
  static constexpr int kLoadFrames = 3;

  float progress() const { return progress_; }
  bool isDone() const { return done_; }
  // While false, a load stops at 0.9 and does not activate.
  bool allowSceneActivation = true;

 private:
  friend class SceneManager;
  enum class Kind { Load, Unload };
  Kind kind_ = Kind::Load;
  std::string scene_name_;
  int scene_handle_ = 0;
  LoadSceneMode mode_ = LoadSceneMode::Single;
  int steps_ = 0;
  float progress_ = 0;
  bool done_ = false;
};

class SceneManager {
 public:
  // The running engine's SceneManager.
  static SceneManager& Current() { return engine::Current<SceneManager>::Get(); }
  explicit SceneManager(World& world);
  ~SceneManager();

  // Adds a scene to the build list. A name given to the calls below finds the scene of exactly
  // that name, else the first one registered whose name differs only in letter case.
  void Register(std::string name, int build_index, SceneLayout layout);
  bool IsRegistered(std::string_view name) const;
  int BuildIndexOf(std::string_view name) const;  // -1 when unknown
  std::string NameOfBuildIndex(int build_index) const;

  // Loads a scene now: builds its layout, runs the creation hooks of its objects and, in single
  // mode, unloads every other open scene first. Unknown names are logged and load nothing; an
  // exception from the layout is logged and the scene keeps what was built.
  Scene* LoadNow(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
  // Makes a scene of the build list the active scene before anything of it is built, as an
  // editor has the scene it plays open from the start: code that runs before the first scene
  // sees that scene active (not yet loaded). A single LoadNow of the same name then builds it in
  // place, without a second change of the active scene. Unknown names are logged; null.
  Scene* Open(std::string_view name);
  // Asks for a load at the start of the next frame (the plain load).
  void RequestLoad(std::string name, LoadSceneMode mode = LoadSceneMode::Single);
  // The plain load of the scene at a build position; a position without a scene is logged and
  // asks for nothing.
  void RequestLoad(int build_index, LoadSceneMode mode = LoadSceneMode::Single);
  // Starts loading over several frames; null (and an error in the log) when the scene is not in
  // the build list.
  std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name,
                                                 LoadSceneMode mode = LoadSceneMode::Single);
  // Starts unloading a loaded scene; it is gone at the start of the next frame. Null when the
  // scene is not loaded or is the persistent scene.
  std::shared_ptr<AsyncOperation> UnloadSceneAsync(Scene* scene);
  // A new empty scene, loaded and not active; null (and an error) when one of that name is open.
  Scene* CreateScene(std::string name);
  // Whether a scene of this name can be loaded (it is in the build list).
  bool CanLoad(std::string_view name) const { return IsRegistered(name); }
  // Runs the plain loads asked for and advances the operations (at the start of each frame).
  void ProcessRequests();

  Scene* activeScene() const { return active_; }
  bool SetActiveScene(Scene* scene);
  Scene* persistentScene() const { return persistent_.get(); }
  Scene* GetSceneByName(std::string_view name) const;
  int sceneCount() const { return static_cast<int>(loaded_.size()); }
  Scene* GetSceneAt(int index) const;
  // The scene new objects go into: the scene being built, else the active scene.
  Scene* TargetForNewObjects() const;
  // Moves a root object and its children into the persistent scene.
  void MoveToPersistent(GameObject* root);

  // Notices, raised after the fact, by the rule of engine/event.h. A subscriber's exception
  // reaches the caller of the load.
  void OnSceneLoaded(Callback<void(Scene*, LoadSceneMode)> callback);
  void OnActiveSceneChanged(Callback<void(Scene*, Scene*)> callback);
  void OnSceneUnloaded(Callback<void(Scene*)> callback);

 private:
  struct Entry {
    std::string name;
    int build_index;
    SceneLayout layout;
  };
  struct Request {
    std::string name;
    LoadSceneMode mode;
  };
  const Entry* Find(std::string_view name) const;
  std::unique_ptr<Scene> NewScene(const Entry& entry);
  void Unload(Scene* scene, bool pick_next_active);
  // Logs the newly active scene with its build position, then tells the listeners.
  void AnnounceActive(Scene* previous);
  void Advance(AsyncOperation& operation);

  World& world_;
  std::vector<Entry> build_list_;
  std::vector<std::unique_ptr<Scene>> loaded_;
  std::unique_ptr<Scene> persistent_;
  Scene* active_ = nullptr;
  Scene* building_ = nullptr;
  std::vector<Request> requests_;
  std::vector<std::shared_ptr<AsyncOperation>> operations_;
  int next_handle_ = 1;
  static constexpr EventOptions kNoticeOptions{.failure = SubscriberFailure::PassOn,
                                               .subscribers = Subscribers::Repeatable};
  Event<void(Scene*, LoadSceneMode)> on_loaded_{kNoticeOptions};
  Event<void(Scene*, Scene*)> on_active_changed_{kNoticeOptions};
  Event<void(Scene*)> on_unloaded_{kNoticeOptions};
};

}  // namespace engine
