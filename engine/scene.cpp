/*
 * Keeps the list of registered scenes and the set of open ones, and turns requests to load or
 * unload into objects built or destroyed. Plain requests and asynchronous operations wait for
 * ProcessRequests, which carries them out through LoadNow and Unload; LoadNow and Open also act at
 * once when called directly. loaded_ owns the open scenes, while active_ and building_ are bare
 * pointers that decide where new objects go. The persistent scene is held outside loaded_, so
 * lookups, counts and single loads pass it by. A scene has to be registered before it can be
 * opened or loaded.
 */
#include "engine/objects/scene.h"

#include <algorithm>
#include <cctype>

#include "engine/exception.h"
#include "engine/log.h"
#include "engine/memory/kept_blocks.h"
#include "engine/objects/game_object.h"
#include "engine/objects/world.h"

namespace engine {

SceneManager::SceneManager(World& world) : world_(world) {
  persistent_ = std::make_unique<Scene>();
  persistent_->name_ = "DontDestroyOnLoad";
  persistent_->handle_ = -1;
  persistent_->loaded_ = true;
  // The world gets this pointer last, once the persistent scene exists for new objects to fall
  // back on.
  world_.set_scenes(this);
}

// The world must outlive this manager. Scenes still open are freed with the members, without
// passing through Unload, so no unload notice is raised for them.
SceneManager::~SceneManager() {
  world_.set_scenes(nullptr);
}

// Duplicates are not refused: lookups take the first match, so a later entry with the same name or
// build index is hidden behind the earlier one.
void SceneManager::Register(std::string name, int build_index, SceneLayout layout) {
  build_list_.push_back({std::move(name), build_index, std::move(layout)});
}

// The exact pass runs over the whole list first, so with "MainMenu" and then "mainmenu"
// registered, "mainmenu" finds the second entry and "MAINMENU" the first. The pointer refers into
// build_list_ and holds only until the list grows.
const SceneManager::Entry* SceneManager::Find(std::string_view name) const {
  for (const Entry& e : build_list_) {
    if (e.name == name)
      return &e;
  }
  // Scripts name scenes as they please ("mainmenu" for "MainMenu"): letter case does not count
  // once no name matches exactly.
  const auto same_letters = [&](const std::string& candidate) {
    // Given both ends of both ranges, std::equal is false for different lengths, so a prefix does
    // not match. The unsigned char parameters keep bytes above 127 from reaching tolower as
    // negative values.
    return std::equal(
        candidate.begin(), candidate.end(), name.begin(), name.end(),
        [](unsigned char a, unsigned char b) { return std::tolower(a) == std::tolower(b); });
  };
  for (const Entry& e : build_list_) {
    if (same_letters(e.name))
      return &e;
  }
  return nullptr;
}

bool SceneManager::IsRegistered(std::string_view name) const {
  return Find(name) != nullptr;
}

int SceneManager::BuildIndexOf(std::string_view name) const {
  const Entry* e = Find(name);
  return e ? e->build_index : -1;
}

std::string SceneManager::NameOfBuildIndex(int build_index) const {
  for (const Entry& e : build_list_) {
    if (e.build_index == build_index)
      return e.name;
  }
  return {};
}

Scene* SceneManager::LoadNow(std::string_view name, LoadSceneMode mode) {
  const Entry* entry = Find(name);
  if (!entry) {
    Log::Error("Scene '" + std::string(name) +
               "' couldn't be loaded because it has not been added to the build list.");
    return nullptr;
  }
  // The scene opened before its objects were is built in place; what was made in it meanwhile
  // stays.
  std::unique_ptr<Scene> scene;
  if (mode == LoadSceneMode::Single) {
    // Only a scene made by Open and not yet built qualifies. Taking it out of loaded_ here keeps
    // the loop below from unloading it with the others.
    const auto open = std::find_if(loaded_.begin(), loaded_.end(), [&](const auto& s) {
      return !s->loaded_ && s->name_ == entry->name;
    });
    if (open != loaded_.end()) {
      scene = std::move(*open);
      loaded_.erase(open);
    }
    while (!loaded_.empty())
      Unload(loaded_.back().get(), /*pick_next_active=*/false);
  }
  if (!scene)
    scene = NewScene(*entry);
  Scene* raw = scene.get();
  loaded_.push_back(std::move(scene));

  // A layout may itself load a scene, so the outer scene is put back afterwards and takes the
  // objects its layout goes on to make.
  Scene* previous_building = building_;
  building_ = raw;
  world_.BeginConstruction();
  // A layout is game code run by the frame loop: an exception is logged, the scene keeps what
  // was built, and the build still ends.
  try {
    if (entry->layout)
      entry->layout(*raw);
  } catch (const std::exception& e) {
    Log::Exception(ShortTypeName(e), e.what(), StackTraceOf(e));
  }
  building_ = previous_building;
  // Set before EndConstruction, so the creation hooks find the scene loaded as well as active.
  raw->loaded_ = true;
  // In a single load, Unload has normally cleared active_ by now, so listeners get null as the
  // previous scene. For a scene built in place after Open, this is raw itself and the change is
  // not announced twice.
  Scene* previous_active = active_;
  const bool becomes_active = mode == LoadSceneMode::Single || !active_;
  if (becomes_active)
    active_ = raw;
  world_.EndConstruction();  // creation hooks run with the new scene active

  on_loaded_.Invoke(raw, mode);
  if (becomes_active && previous_active != raw)
    AnnounceActive(previous_active);
  // The scene's making has used up room of the kept blocks; what its frames start for the first
  // time (a routine of a new size, a first child) is cut from room taken now.
  kept_blocks::KeepRoomAhead();
  return raw;
}

std::unique_ptr<Scene> SceneManager::NewScene(const Entry& entry) {
  auto scene = std::make_unique<Scene>();
  scene->name_ = entry.name;
  scene->build_index_ = entry.build_index;
  // Handles count up and are not reused, so an operation can hold one after its scene is gone
  // without matching a later scene.
  scene->handle_ = next_handle_++;
  return scene;
}

Scene* SceneManager::Open(std::string_view name) {
  const Entry* entry = Find(name);
  if (!entry) {
    Log::Error("Scene '" + std::string(name) +
               "' couldn't be opened because it has not been added to the build list.");
    return nullptr;
  }
  Scene* previous = active_;
  loaded_.push_back(NewScene(*entry));
  // The scene is active while loaded_ is still false; that pair of states is what LoadNow looks
  // for to build it in place.
  active_ = loaded_.back().get();
  AnnounceActive(previous);
  return active_;
}

// The name is not checked here; an unknown one is logged when LoadNow runs at the start of the
// next frame.
void SceneManager::RequestLoad(std::string name, LoadSceneMode mode) {
  requests_.push_back({std::move(name), mode});
}

void SceneManager::RequestLoad(int build_index, LoadSceneMode mode) {
  std::string name = NameOfBuildIndex(build_index);
  if (name.empty()) {
    Log::Error("Scene with build index " + std::to_string(build_index) +
               " couldn't be loaded because it has not been added to the build list.");
    return;
  }
  RequestLoad(std::move(name), mode);
}

void SceneManager::ProcessRequests() {
  std::vector<Request> requests;
  // Swapped out first, so a load requested by a layout or listener during this loop lands in the
  // emptied queue and waits for the next call.
  requests.swap(requests_);
  for (const Request& r : requests)
    LoadNow(r.name, r.mode);
  // Operations started during this walk begin advancing next frame.
  std::vector<std::shared_ptr<AsyncOperation>> operations = operations_;
  for (const auto& operation : operations)
    Advance(*operation);
  // Removed by their done flag rather than by clearing the list, which keeps both held loads and
  // operations added during the walk.
  std::erase_if(operations_, [](const auto& operation) { return operation->done_; });
}

void SceneManager::Advance(AsyncOperation& operation) {
  if (operation.done_)
    return;
  if (operation.kind_ == AsyncOperation::Kind::Unload) {
    // Looked up by handle, since the scene may have been unloaded by other means meanwhile; the
    // operation then simply finishes. The break matters because Unload erases from the vector
    // being walked.
    for (const auto& scene : loaded_) {
      if (scene->handle_ == operation.scene_handle_) {
        Unload(scene.get(), /*pick_next_active=*/true);
        break;
      }
    }
    operation.progress_ = 1;
    operation.done_ = true;
    return;
  }
  if (operation.steps_ < AsyncOperation::kLoadFrames) {
    ++operation.steps_;
    // With kLoadFrames at 3, successive calls give 0.3, 0.6 and 0.9. The third call goes straight
    // on to the load unless activation is held, in which case later calls leave progress at 0.9
    // and test the flag again.
    operation.progress_ = 0.9f * operation.steps_ / AsyncOperation::kLoadFrames;
  }
  if (operation.steps_ < AsyncOperation::kLoadFrames || !operation.allowSceneActivation)
    return;
  LoadNow(operation.scene_name_, operation.mode_);
  operation.progress_ = 1;
  operation.done_ = true;
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(std::string_view name,
                                                             LoadSceneMode mode) {
  if (!Find(name)) {
    Log::Error("Scene '" + std::string(name) +
               "' couldn't be loaded because it has not been added to the build list.");
    return nullptr;
  }
  auto operation = std::make_shared<AsyncOperation>();
  operation->scene_name_ = std::string(name);
  operation->mode_ = mode;
  operations_.push_back(operation);
  return operation;
}

// Stores the handle, not the pointer, so asking twice for the same scene is harmless: the second
// operation finds nothing left to unload and completes.
std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(Scene* scene) {
  if (!scene || scene == persistent_.get() || !scene->loaded_)
    return nullptr;
  auto operation = std::make_shared<AsyncOperation>();
  operation->kind_ = AsyncOperation::Kind::Unload;
  operation->scene_name_ = scene->name_;
  operation->scene_handle_ = scene->handle_;
  operations_.push_back(operation);
  return operation;
}

Scene* SceneManager::CreateScene(std::string name) {
  if (GetSceneByName(name)) {
    Log::Error("A scene named '" + name + "' is already loaded.");
    return nullptr;
  }
  // The build index stays at -1, which AnnounceActive reports as not in the build list.
  auto scene = std::make_unique<Scene>();
  scene->name_ = std::move(name);
  scene->handle_ = next_handle_++;
  scene->loaded_ = true;
  Scene* raw = scene.get();
  loaded_.push_back(std::move(scene));
  return raw;
}

// Objects are destroyed while the scene is still in loaded_ and, if it was, active. The scene must
// be in loaded_, as the search result is used unchecked, and the loop ends only because
// DestroyImmediate takes each root out of roots_.
void SceneManager::Unload(Scene* scene, bool pick_next_active) {
  // Roots in reverse order, so later objects end before the ones they were built from.
  while (!scene->roots_.empty())
    world_.DestroyImmediate(scene->roots_.back());
  scene->loaded_ = false;
  if (active_ == scene)
    active_ = nullptr;
  auto it = std::find_if(loaded_.begin(), loaded_.end(),
                         [&](const std::unique_ptr<Scene>& s) { return s.get() == scene; });
  // Ownership moves to a local, so listeners get a scene that is already off the list but still
  // alive; the pointer dangles once this method returns.
  std::unique_ptr<Scene> owned = std::move(*it);
  loaded_.erase(it);
  on_unloaded_.Invoke(owned.get());
  // Another open scene takes over when the active one goes on its own (not in a single load).
  if (!active_ && pick_next_active && !loaded_.empty()) {
    active_ = loaded_.front().get();
    AnnounceActive(nullptr);
  }
}

// active_ must not be null here; callers set it first.
void SceneManager::AnnounceActive(Scene* previous) {
  const std::string where = active_->build_index_ >= 0
                                ? "build position " + std::to_string(active_->build_index_)
                                : "not in the build list";
  Log::Info("scene " + active_->name_ + " is active (" + where + ")");
  on_active_changed_.Invoke(previous, active_);
}

// Returns true without a notice when the scene is already active. A scene opened but not yet built
// is refused.
bool SceneManager::SetActiveScene(Scene* scene) {
  if (!scene || !scene->loaded_ || scene == persistent_.get())
    return false;
  if (scene == active_)
    return true;
  Scene* previous = active_;
  active_ = scene;
  AnnounceActive(previous);
  return true;
}

Scene* SceneManager::GetSceneByName(std::string_view name) const {
  for (const auto& s : loaded_) {
    if (s->name_ == name)
      return s.get();
  }
  return nullptr;
}

Scene* SceneManager::GetSceneAt(int index) const {
  if (index < 0 || index >= sceneCount())
    return nullptr;
  return loaded_[static_cast<size_t>(index)].get();
}

// The persistent scene is the last resort, so the result is not null even before the first load.
Scene* SceneManager::TargetForNewObjects() const {
  if (building_)
    return building_;
  return active_ ? active_ : persistent_.get();
}

// Expects an object without a parent, since it joins the persistent roots directly. The whole
// tree's scene is then switched to match.
void SceneManager::MoveToPersistent(GameObject* root) {
  Scene* from = root->scene();
  if (from == persistent_.get())
    return;
  if (from)
    std::erase(from->roots_, root);
  persistent_->roots_.push_back(root);
  root->transform().SetSceneOfTree(persistent_.get());
}

void SceneManager::OnSceneLoaded(Callback<void(Scene*, LoadSceneMode)> callback) {
  on_loaded_.Add(callback);
}

void SceneManager::OnActiveSceneChanged(Callback<void(Scene*, Scene*)> callback) {
  on_active_changed_.Add(callback);
}

void SceneManager::OnSceneUnloaded(Callback<void(Scene*)> callback) {
  on_unloaded_.Add(callback);
}

}  // namespace engine
