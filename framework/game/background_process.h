// A fluent wrapper over a loadable for game code: start it now, or make it needed for the next
// switch or for switches to particular scenes.
//
//   BackgroundProcess(Download(url), "texts").SetNecessaryFor({Scenes::Scene5}).Start();
#pragma once

#include <initializer_list>
#include <memory>
#include <string>

#include "framework/game/scenes.h"
#include "framework/scene_management/loadable_object.h"

namespace Kelvo {

class ScenesUsageExtension {
 public:
  static LoadableObject& SetNecessaryFor(LoadableObject& loadable,
                                         std::initializer_list<Scenes> scenes);
};

class BackgroundProcess {
 public:
  explicit BackgroundProcess(std::shared_ptr<LoadableObject> loadable);
  BackgroundProcess(engine::Routine instruction, std::string identifier);

  BackgroundProcess& Start();
  BackgroundProcess& SetNecessaryAll();
  BackgroundProcess& SetNecessaryFor(std::initializer_list<Scenes> scenes);
  BackgroundProcess& ClearNecessaryAll();
  BackgroundProcess& Abort();
  static void Abort(const std::string& identifier);
  engine::Routine GetEnumerator();

  std::shared_ptr<LoadableObject> loadable;
};

}  // namespace Kelvo
