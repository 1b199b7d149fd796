/*
 * Passes calls on to one shared LoadableObject and returns the wrapper from the setters, so they
 * can be chained. A routine is first wrapped in a LoadableEnumerator under its identifier. Scenes
 * values are turned into names on the way, the form in which the loadable takes them.
 */
#include "framework/game/background_process.h"

#include <set>

namespace Kelvo {

LoadableObject& ScenesUsageExtension::SetNecessaryFor(LoadableObject& loadable,
                                                      std::initializer_list<Scenes> scenes) {
  // A finished loadable is returned as it is, with no scenes registered.
  if (loadable.isDone())
    return loadable;
  // The set folds a scene listed twice into one name.
  std::set<std::string> names;
  for (Scenes scene : scenes)
    names.insert(ToString(scene));
  return loadable.SetNecessaryFor(names);
}

BackgroundProcess::BackgroundProcess(std::shared_ptr<LoadableObject> wrapped)
    : loadable(std::move(wrapped)) {}

BackgroundProcess::BackgroundProcess(engine::Routine instruction, std::string identifier)
    : loadable(std::make_shared<LoadableObject::LoadableEnumerator>(std::move(instruction),
                                                                    std::move(identifier))) {}

BackgroundProcess& BackgroundProcess::Start() {
  loadable->LoadAsync();
  return *this;
}

BackgroundProcess& BackgroundProcess::SetNecessaryAll() {
  loadable->SetNecessaryAll();
  return *this;
}

BackgroundProcess& BackgroundProcess::SetNecessaryFor(std::initializer_list<Scenes> scenes) {
  ScenesUsageExtension::SetNecessaryFor(*loadable, scenes);
  return *this;
}

BackgroundProcess& BackgroundProcess::ClearNecessaryAll() {
  loadable->ClearNecessaryAll();
  return *this;
}

BackgroundProcess& BackgroundProcess::Abort() {
  loadable->Dispose();
  return *this;
}

// Aborts by identifier, for callers that kept no wrapper.
void BackgroundProcess::Abort(const std::string& identifier) {
  LoadableObject::AbortLoad(identifier);
}

engine::Routine BackgroundProcess::GetEnumerator() {
  return loadable->GetEnumerator();
}

}  // namespace Kelvo
