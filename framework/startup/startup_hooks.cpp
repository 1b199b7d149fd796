/*
 * Keeps hooks in registration order and runs each one in the stage StageOf gives it.
 */
#include "framework/startup/startup_hooks.h"

#include <utility>

#include "engine/log.h"
#include "engine/platform.h"

namespace Kelvo {

void StartupHooks::Add(std::string name, AwakeStaticAttribute attribute, void (*method)()) {
  hooks_.push_back({std::move(name), attribute, method});
  // Run reads both vectors by the same index, so they must grow together.
  ran_.push_back(false);
}

StartupStage StartupHooks::StageOf(const StartupHook& hook) {
  if (hook.attribute.before_all || engine::Application::isEditor()) {
    return StartupStage::BeforeFirstScene;
  }
  return StartupStage::AfterFirstScene;
}

int StartupHooks::Run(StartupStage stage) {
  int ran = 0;
  for (size_t i = 0; i < hooks_.size(); ++i) {
    // A hook with a null method is passed over and not counted.
    if (ran_[i] || StageOf(hooks_[i]) != stage || !hooks_[i].method)
      continue;
    // Set before the call, so a hook that throws still counts as run and is not tried again.
    ran_[i] = true;
    ++ran;
    try {
      hooks_[i].method();
    } catch (const AwakeStatic::SkipAwakeStatic& skip) {
      engine::Log::Info(hooks_[i].name + ": SkipAwakeStatic: " + skip.what());
    } catch (const std::exception& e) {
      engine::Log::Exception(engine::ShortTypeName(e), hooks_[i].name + ": " + e.what(),
                             engine::StackTraceOf(e));
    }
  }
  return ran;
}

}  // namespace Kelvo
