// A booted engine for engine tests, and a component that writes down every hook it hears.
//
// The fixture registers an empty scene "Test", boots it and ticks in virtual time:
//
//   TEST_F(EngineTest, StartsBeforeUpdate) {
//     auto* go = engine::GameObject::Create("A");
//     go->AddComponent<Recorder>(&journal_, "a");
//     Tick();
//     EXPECT_THAT(journal_, ElementsAre("a.Awake", "a.OnEnable", "a.Start", "a.Update", ...));
//   }
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/objects/component.h"
#include "engine/objects/game_object.h"

namespace engine::testing {

using Journal = std::vector<std::string>;

// Notes each lifecycle hook as "<label>.<Hook>" in a journal that outlives the engine.
class Recorder : public Component {
 public:
  Recorder(Journal* journal, std::string label) : journal_(journal), label_(std::move(label)) {}
  void Note(const std::string& what) { journal_->push_back(label_ + "." + what); }

 protected:
  void Awake() override { Note("Awake"); }
  void OnEnable() override { Note("OnEnable"); }
  void Start() override { Note("Start"); }
  void Update() override { Note("Update"); }
  void LateUpdate() override { Note("LateUpdate"); }
  void OnDisable() override { Note("OnDisable"); }
  void OnDestroy() override { Note("OnDestroy"); }
  void OnApplicationPause(bool paused) override { Note(paused ? "Pause" : "Resume"); }
  void OnApplicationFocus(bool focused) override { Note(focused ? "Focus" : "Blur"); }
  void OnApplicationQuit() override { Note("Quit"); }

 private:
  Journal* journal_;
  std::string label_;
};

class EngineTest : public ::testing::Test {
 protected:
  explicit EngineTest(EngineOptions options = {}) : engine_(std::move(options)) {
    engine_.scenes().Register("Test", 0, nullptr);
    engine_.Boot("Test");
  }

  // Frames of 0.1 s: ten of them make exactly one second.
  void Tick(int frames = 1, double seconds = 0.1) {
    for (int i = 0; i < frames; ++i)
      engine_.Tick(seconds);
  }

  // The journal since the last call.
  Journal Take() {
    Journal taken;
    taken.swap(journal_);
    return taken;
  }

  // Declared before the engine so that hooks running at engine shutdown can still write.
  Journal journal_;
  Engine engine_;
};

}  // namespace engine::testing
