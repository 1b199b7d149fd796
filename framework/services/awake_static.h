// Start-up hooks: static methods run once per run, before the first scene loads or right after.
//
// Each framework module that must run something at start registers one hook with its stage
// (`AwakeStaticAttribute`); the composition root collects every library's list and runs the two
// stages around the boot scene. Every hook begins with AwakeStatic::Done, which ends it at once
// (by raising SkipAwakeStatic) when the settings switch static_awake_initialization is off.
//
//   void TweenInit::InitDefault() {
//     AwakeStatic::Done(typeid(TweenInit));
//     ...
//   }
//   hooks.Add("TweenInit.InitDefault", AwakeStaticAttribute{false}, &TweenInit::InitDefault);
#pragma once

#include <string>
#include <typeinfo>
#include <vector>

#include "engine/exception.h"

namespace Kelvo {

// The start-up marker: `before_all` true registers a hook for the stage before the first scene.
struct AwakeStaticAttribute {
  bool before_all = false;
};

class AwakeStatic {
 public:
  // Raised by Done to end a hook when start-up hooks are switched off.
  class SkipAwakeStatic : public engine::Exception {
   public:
    SkipAwakeStatic() : engine::Exception("by Kelvo Settings.") {}
  };

  // Returns when static_awake_initialization is on; otherwise raises SkipAwakeStatic. `target`
  // is the hook's class; the check does not use it.
  static void Done(const std::type_info& target);
};

enum class StartupStage { BeforeFirstScene, AfterFirstScene };

struct StartupHook {
  std::string name;
  AwakeStaticAttribute attribute;
  void (*method)() = nullptr;
};

class StartupHooks {
 public:
  void Add(std::string name, AwakeStaticAttribute attribute, void (*method)());
  // The stage a hook runs in: before the first scene when so marked or inside the editor.
  static StartupStage StageOf(const StartupHook& hook);
  // Runs, in registration order, every hook of `stage` that has not run yet. A hook ended by
  // SkipAwakeStatic is noted at info level; any other exception is logged and the next hook runs.
  // Returns how many hooks ran.
  int Run(StartupStage stage);
  const std::vector<StartupHook>& hooks() const { return hooks_; }

 private:
  std::vector<StartupHook> hooks_;
  std::vector<bool> ran_;
};

// The framework's own hooks.
void RegisterFrameworkHooks(StartupHooks& hooks);

}  // namespace Kelvo
