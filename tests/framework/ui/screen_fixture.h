// A framework test with a screen and cameras: sets the screen's size, makes cameras, and builds
// objects the way a scene layout does, so settings are in place before the components wake.
//
//   class AlignmentTest : public Kelvo::UiTests::ScreenTest {};
//   TEST_F(AlignmentTest, ...) {
//     MainCamera({0, 0, -10});
//     auto* a = Build<Alignment>("Close", [](Alignment& a) { a.hAlign = ...; });
//   }
#pragma once

#include <functional>
#include <string>

#include "engine/camera.h"
#include "engine/device.h"
#include "engine/io/resources.h"
#include "engine/objects/game_object.h"
#include "tests/framework/services/framework_fixture.h"

namespace Kelvo::UiTests {

class ScreenTest : public ServiceTests::FrameworkTest {
 protected:
  // A camera on a new object; tagged "MainCamera" when `tag` says so.
  engine::Camera* MakeCamera(std::string name, engine::Vector3 position = {0, 0, -10},
                             std::string tag = "Untagged") {
    engine::GameObject* go = engine::GameObject::Create(std::move(name));
    go->tag = std::move(tag);
    go->transform().localPosition = position;
    return go->AddComponent<engine::Camera>();
  }
  engine::Camera* MainCamera(engine::Vector3 position = {0, 0, -10}) {
    return MakeCamera("Main Camera", position, "MainCamera");
  }

  // An object with a component of type T whose settings `configure` writes before it wakes, as
  // a scene layout's values are. `before` may add other components first (a camera).
  template <class T>
  T* Build(const std::string& name, const std::function<void(T&)>& configure,
           const std::function<void(engine::GameObject&)>& before = nullptr) {
    T* built = nullptr;
    engine::Instantiate(
        engine::ObjectTemplate{name, engine::TransformKind::Plain, [&](engine::GameObject& root) {
                                 if (before)
                                   before(root);
                                 built = root.AddComponent<T>();
                                 configure(*built);
                               }});
    return built;
  }
};

}  // namespace Kelvo::UiTests
