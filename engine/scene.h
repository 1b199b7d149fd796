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

namespace engine {

class GameObject;
class World;

enum class LoadSceneMode { Single, Additive };

class Scene {
 public:
  const std::string& name() const { return name_; }
  int buildIndex() const { return build_index_; }
  int handle() const { return handle_; }
  bool isLoaded() const { return loaded_; }
  // The top-level objects in their order.
  const std::vector<GameObject*>& roots() const { return roots_; }

 private:
  friend class SceneManager;
  friend class World;
  friend class GameObject;
  friend class Transform;
  std::string name_;
  int build_index_ = -1;
  int handle_ = 0;
  bool loaded_ = false;
  std::vector<GameObject*> roots_;
};

using SceneLayout = std::function<void(Scene&)>;

class SceneManager {
 public:
  explicit SceneManager(World& world);
  ~SceneManager();

  // Adds a scene to the build list.
  void Register(std::string name, int build_index, SceneLayout layout);
  bool IsRegistered(std::string_view name) const;
  int BuildIndexOf(std::string_view name) const;  // -1 when unknown
  std::string NameOfBuildIndex(int build_index) const;

  // Loads a scene now: builds its layout, runs the creation hooks of its objects and, in single
  // mode, unloads every other open scene first. Unknown names are logged and load nothing.
  Scene* LoadNow(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
  // Asks for a load at the start of the next frame.
  void RequestLoad(std::string name, LoadSceneMode mode = LoadSceneMode::Single);
  // Runs the loads asked for (the engine calls this at the start of each frame).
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

  // Notices, raised after the fact.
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
  void Unload(Scene* scene);

  World& world_;
  std::vector<Entry> build_list_;
  std::vector<std::unique_ptr<Scene>> loaded_;
  std::unique_ptr<Scene> persistent_;
  Scene* active_ = nullptr;
  Scene* building_ = nullptr;
  std::vector<Request> requests_;
  int next_handle_ = 1;
  std::vector<Callback<void(Scene*, LoadSceneMode)>> on_loaded_;
  std::vector<Callback<void(Scene*, Scene*)>> on_active_changed_;
  std::vector<Callback<void(Scene*)>> on_unloaded_;
};

}  // namespace engine
