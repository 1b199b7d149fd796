// A framework test for the localisation: an engine booted into the boot scene "Test" (build index
// 0), with its packaged resources and its temporary cache in fresh folders of their own, removed
// after the test, and default settings (no text format) to adjust.
//
//   class TextTest : public Kelvo::LocalizationTests::LocalizationTest {};
//   TEST_F(TextTest, Loads) { WriteResource("LanguageText/Textenglish.json", "..."); ... }
#pragma once

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "framework/scene_management/scene_loader_base.h"
#include "framework/settings/kelvo_settings.h"
#include "tests/framework/services/framework_fixture.h"
#include "tests/support/files.h"
#include "tests/support/temporary_folder.h"

namespace Kelvo::LocalizationTests {

using engine::testing::ReadFile;
using engine::testing::WriteFile;

class LocalizationTest : public ServiceTests::FrameworkTest {
 protected:
  LocalizationTest() {
    options.resources_folder = folder_ / "resources";
    options.cache_folder = folder_ / "cache";
    std::filesystem::create_directories(options.resources_folder);
  }

  KelvoSettingsData& settings() { return KelvoSettings::settings(); }

  void WriteResource(const std::string& path, std::string_view content) {
    WriteFile(options.resources_folder / path, content);
  }
  // Makes "Other" (build index 1) the active scene, so the boot scene is left behind.
  void LeaveBootScene() { engine().scenes().LoadNow("Other"); }
  // Switches scenes through the scene loader, which runs the queued loadables on the way; false
  // when the switch has not ended within a few seconds of game time.
  bool SwitchTo(const std::string& scene) {
    if (!SceneManagement::SceneLoaderBase::SwitchToScene(
            scene, SceneManagement::TransitionMethod::Tween, 0.1f, engine::LoadSceneMode::Single)) {
      return false;
    }
    for (int i = 0; i < 100 && SceneManagement::SceneLoaderBase::IsLoadingLevel(); ++i)
      Tick();
    return !SceneManagement::SceneLoaderBase::IsLoadingLevel();
  }

 private:
  engine::testing::TemporaryFolder folder_{"localization"};
};

}  // namespace Kelvo::LocalizationTests
