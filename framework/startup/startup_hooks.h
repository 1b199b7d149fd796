// The registry of start-up hooks and the runner of their two stages.
//
// Each library registers its hooks with their markers in one list of its own, which the
// composition root calls; the root then runs the stage before the first scene, boots the first
// scene and runs the stage after it. A hook runs at most once, and a failing hook is logged
// without stopping the others.
//
//   Kelvo::StartupHooks hooks;
//   hooks.Add("TweenInit.InitDefault", Kelvo::AwakeStaticAttribute{false},
//             &Kelvo::TweenInit::InitDefault);
//   hooks.Run(Kelvo::StartupStage::BeforeFirstScene);
//   ...   // the first scene loads
//   hooks.Run(Kelvo::StartupStage::AfterFirstScene);
#pragma once

#include <string>
#include <vector>

#include "framework/startup/awake_static.h"

namespace Kelvo {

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

}  // namespace Kelvo
