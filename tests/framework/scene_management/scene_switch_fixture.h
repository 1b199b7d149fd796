// A test fixture for scene switching: an engine at 10 frames a second with a few registered
// scenes, the "FadeScreen" and "ServiceMessage" templates, the scene loader's start-up hook (so
// the ad-closed events reach a held switch; in "InitScene" it starts the splash sequence) and a
// journal of what a switch does, frame by frame.
//
// Journal lines carry the frame relative to the last request made through Switch(): "+0 request
// Scene1", "+1 dark", "+6 obscured", "+6 progress 0.01", "+9 active Scene1", "+9 idle",
// "+14 visible". A test that needs other settings passes the fields of the ProjectSettings
// record to Boot; they are written to a folder of the test's own.
//
//   class SwitchTest : public Kelvo::SceneSwitchTests::SceneSwitchTest {};
//   TEST_F(SwitchTest, Arrives) {
//     Boot();
//     Switch("Scene1");
//     Tick(15);
//     EXPECT_EQ(ActiveScene(), "Scene1");
//   }
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "content/service_templates.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "framework/scene_management/fade_callback_receiver.h"
#include "framework/scene_management/scene_loader_base.h"
#include "framework/scene_management/service_fade.h"
#include "framework/scene_management/transition_handler.h"
#include "framework/settings/kelvo_settings.h"
#include "framework/startup/startup_hooks.h"
#include "tests/support/packaged_resources.h"
#include "tests/support/temporary_folder.h"

namespace Kelvo::SceneSwitchTests {

using SceneManagement::SceneLoaderBase;
using SceneManagement::TransitionHandler;
using SceneManagement::TransitionMethod;
using Lines = std::vector<std::string>;

class SceneSwitchTest : public ::testing::Test, public IFadeCallbackReceiver {
 protected:
  static constexpr double kFrame = 0.1;

  ~SceneSwitchTest() override {
    ServiceFade::RemoveReceiver(this);
    engine_.reset();
  }

  // Boots into `scene`. `settings`: fields of the ProjectSettings record, as the text of a JSON
  // object (empty keeps the defaults). Without `templates` the fade and message services work
  // without a face.
  void Boot(const std::string& scene = "MainMenu", const std::string& settings = "",
            bool templates = true) {
    if (!settings.empty()) {
      std::ofstream(folder_ / "ProjectSettings.json") << settings;
      options.resources_folder = folder_.path();
    }
    engine_ = std::make_unique<engine::Engine>(options);
    int index = 0;
    for (const char* name : {"InitScene", "MainMenu", "Scene1", "Scene2", "OfferRoom"})
      engine_->scenes().Register(name, index++, nullptr);
    if (templates)
      content::RegisterServiceTemplates(engine_->resources());
    engine_->Boot(scene);
    StartupHooks hooks;
    hooks.Add("SceneLoaderBase.StaticAwake", AwakeStaticAttribute{false},
              &SceneLoaderBase::StaticAwake);
    hooks.Run(StartupStage::AfterFirstScene);

    ServiceFade::AddReceiver(this);
    SceneLoaderBase::OnScreenObscured +=
        engine::Callback<void()>::FromLambda([this] { Note("obscured"); });
    SceneLoaderBase::OnLoadProgressChange +=
        engine::Callback<void(float)>::FromLambda([this](float p) { Note("progress " + Num(p)); });
    engine_->scenes().OnActiveSceneChanged(
        engine::Callback<void(engine::Scene*, engine::Scene*)>::FromLambda(
            [this](engine::Scene*, engine::Scene* now) { Note("active " + now->name()); }));
  }

  engine::Engine& engine() { return *engine_; }

  // Runs `frames` frames of 0.1 s, noting after each the cover's opacity and the end of a switch.
  void Tick(int frames = 1) {
    for (int i = 0; i < frames; ++i) {
      const bool was_loading = SceneLoaderBase::IsLoadingLevel();
      engine_->Tick(kFrame);
      alphas.push_back(ServiceFade::alpha());
      if (was_loading && !SceneLoaderBase::IsLoadingLevel())
        Note("idle");
    }
  }

  // Requests a switch the way every caller of the game does; the journal's frames count from
  // here.
  std::shared_ptr<TransitionHandler> Switch(const std::string& scene,
                                            TransitionMethod method = TransitionMethod::Default) {
    Mark();
    Note("request " + scene);
    return SceneLoaderBase::SwitchToScene(scene, method, -1, engine::LoadSceneMode::Single);
  }

  // The journal's frames count from now.
  void Mark() {
    origin_ = engine_->clock().frame_count();
    alphas.clear();
  }

  // Runs frames until no switch is under way and the cover is hidden again (at most 100).
  void Settle() {
    for (int i = 0; i < 100 && (SceneLoaderBase::IsLoadingLevel() || CoverShown()); ++i)
      Tick();
  }

  std::string ActiveScene() const { return SceneLoaderBase::GetCurrentSceneName(); }
  bool CoverShown() const {
    ServiceFade* cover = ServiceFade::agent();
    return cover && cover->gameObject().activeSelf();
  }

  // The frame within the journal, "+6".
  std::string Frame() const {
    return std::string("+").append(std::to_string(engine_->clock().frame_count() - origin_));
  }
  void Note(const std::string& what) { journal.push_back(Frame() + " " + what); }
  // Three significant digits, enough to tell the progress steps apart.
  static std::string Num(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.3g", value);
    return text;
  }

  void OnScreenBeganToGetDark() override { Note("dark"); }
  void OnScreenBecameFullyVisible() override { Note("visible"); }

  engine::EngineOptions options = engine::testing::WithPackagedResources();
  engine::LogCapture log;
  Lines journal;
  std::vector<float> alphas;  // since the last Switch

 private:
  std::unique_ptr<engine::Engine> engine_;
  engine::testing::TemporaryFolder folder_{"switch"};  // resources with the test's settings
  int64_t origin_ = 0;
};

}  // namespace Kelvo::SceneSwitchTests
