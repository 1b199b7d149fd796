// The game's packaged resources in the source tree, for suites that read the game's own records
// and clips. (The program finds its copy beside itself; tests are never installed.)
//
//   engine::EngineOptions options = engine::testing::WithPackagedResources();
//   engine::Engine engine(options);  // reads content/resources/ProjectSettings.json
#pragma once

#include "engine/engine.h"

namespace engine::testing {

inline EngineOptions WithPackagedResources() {
  EngineOptions options;
  options.resources_folder = BOMSEL_CONTENT_DIR;
  return options;
}

}  // namespace engine::testing
