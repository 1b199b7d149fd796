// An engine for benchmarks that play voices and effects: the packaged resources read from the
// source tree (the clip list, the animators), booted on an empty scene "Bench" with the
// localisation set up and one frame run.
//
//   bench::VoicedEngine booted;
//   booted.engine.Tick(1.0 / 60);
#pragma once

#include <memory>

#include "engine/engine.h"
#include "framework/localization/localization_manager.h"
#include "framework/localization/localization_resources.h"

namespace bench {

struct VoicedEngine {
  static engine::EngineOptions WithResources() {
    engine::EngineOptions options;
    options.resources_folder = BOMSEL_CONTENT_DIR;
    return options;
  }
  VoicedEngine() {
    engine.scenes().Register("Bench", 0, nullptr);
    engine.Boot("Bench");
    Kelvo::LocalizationManager::Initialize(
        std::make_unique<Kelvo::Localization::LocalizationResources>());
    engine.Tick(1.0 / 60);
  }
  engine::Engine engine{WithResources()};
};

}  // namespace bench
