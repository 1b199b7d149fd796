/*
 * Fills a registry with the framework's hooks without running them; StartupHooks::Run calls them
 * later, in the order they are added here. The false marker leaves them to the stage after the
 * first scene, except in the editor, where StageOf moves them ahead of it. A second call on the
 * same registry would add, and run, each hook twice.
 */
#include "framework/startup/framework_hooks.h"

#include "framework/localization/init_localization.h"
#include "framework/scene_management/scene_loader_base.h"
#include "framework/services/check_version_module.h"
#include "framework/services/pause_manager.h"
#include "framework/services/tween_init.h"
#include "framework/ui/quality_settings_menu.h"

namespace Kelvo {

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
