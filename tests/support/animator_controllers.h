// Animator controllers for tests, written as their JSON records and added to the running
// engine's library under a name.
//
//   auto controller = engine::testing::AddController("Door", R"({"layers": [...]})");
//   door->AddComponent<engine::Animator>()->SetController("Door");
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "engine/animation/animator_controllers.h"
#include "engine/io/animator_controller_reader.h"

namespace engine::testing {

inline std::shared_ptr<const AnimatorController> AddController(std::string name,
                                                               std::string_view record) {
  Result<AnimatorController> read = ReadAnimatorController(nlohmann::json::parse(record));
  if (!read) {
    ADD_FAILURE() << read.error().message;
    return nullptr;
  }
  read->name = std::move(name);
  return AnimatorControllers::Current().Add(std::move(*read));
}

}  // namespace engine::testing
