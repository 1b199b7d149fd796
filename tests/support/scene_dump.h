// A scene as text: each object's name, whether it is active, and its components' types (with
// whether each is enabled), one object a line, children indented under their parent. Two dumps
// of the same layout compare line by line, so a change to how layouts are written can show that
// it built the same objects.
//
//   std::string before = engine::testing::DumpScene(*engine.scenes().activeScene());
//   // Tamsi active: Transform, SpriteRenderer, Animator, PlayerController
//   //   Shadow inactive: Transform, SpriteRenderer(off)
#pragma once

#include <string>

#include "engine/objects/scene.h"

namespace engine::testing {

std::string DumpScene(const Scene& scene);

}  // namespace engine::testing
