/*
 * Keeps a list of start-up methods and runs each entry at most once, in the stage its attribute
 * and the editor decide. Add fills the list and Run walks it for one stage. Done, called first in
 * a hook, leaves that hook through an exception which Run catches, so the hooks behind it still
 * get their turn.
 */
#include "framework/services/awake_static.h"

#include "engine/log.h"
#include "engine/platform.h"
#include "framework/localization/init_localization.h"
#include "framework/scene_management/scene_loader_base.h"
#include "framework/services/check_version_module.h"
#include "framework/services/pause_manager.h"
#include "framework/services/tween_init.h"
#include "framework/settings/kelvo_settings.h"
#include "framework/ui/quality_settings_menu.h"

namespace Kelvo {

void AwakeStatic::Done(const std::type_info& /*target*/) {
  if (KelvoSettings::settings().static_awake_initialization)
    return;
  throw SkipAwakeStatic();
}

void StartupHooks::Add(std::string name, AwakeStaticAttribute attribute, void (*method)()) {
  hooks_.push_back({std::move(name), attribute, method});
  // Shares its index with the entry just added to hooks_, so the two vectors must grow together.
  ran_.push_back(false);
}

StartupStage StartupHooks::StageOf(const StartupHook& hook) {
  // In the editor a hook with before_all false also goes first, so Run(AfterFirstScene) finds
  // nothing to do there.
  if (hook.attribute.before_all || engine::Application::isEditor()) {
    return StartupStage::BeforeFirstScene;
  }
  return StartupStage::AfterFirstScene;
}

int StartupHooks::Run(StartupStage stage) {
  int ran = 0;
  for (size_t i = 0; i < hooks_.size(); ++i) {
    if (ran_[i] || StageOf(hooks_[i]) != stage || !hooks_[i].method)
      continue;
    // Marked before the call, so a hook that throws still counts as run and is not tried again.
    ran_[i] = true;
    ++ran;
    // SkipAwakeStatic needs the first handler; the general one would log a switched-off hook as an
    // exception.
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

// Nothing checks for duplicates: a second call on the same list would make each hook run twice.
void RegisterFrameworkHooks(StartupHooks& hooks) {
  hooks.Add("TweenInit.InitDefault", AwakeStaticAttribute{false}, &TweenInit::InitDefault);
  hooks.Add("InitLocalization.Init", AwakeStaticAttribute{false}, &InitLocalization::Init);
  hooks.Add("SceneLoaderBase.StaticAwake", AwakeStaticAttribute{false},
            &SceneManagement::SceneLoaderBase::StaticAwake);
  hooks.Add("PauseManager.Subscribe", AwakeStaticAttribute{false}, &PauseManager::Subscribe);
  hooks.Add("QualitySettingsMenu.StaticAwake", AwakeStaticAttribute{false},
            &QualitySettingsMenu::StaticAwake);
  hooks.Add("CheckVersionModule.StaticAwake", AwakeStaticAttribute{false},
            &CheckVersionModule::StaticAwake);
}

}  // namespace Kelvo
