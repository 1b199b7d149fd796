// A framework test for the language widgets: English and Russian texts packaged as JSON, the
// game on a scene past the boot scene (so a language's text loads with the language) and the
// localisation started in English. Widgets are built the way a scene layout builds them, their
// settings in place before they wake.
//
//   class FlagTest : public Kelvo::UiTests::LanguageWidgetTest {};
//   TEST_F(FlagTest, ...) {
//     auto* toggle = MakeLangToggle(Languages::Russian);
//     Tick();
//     toggle->toggle->Press();  // Russian loads
//   }
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/io/resources.h"
#include "engine/objects/game_object.h"
#include "engine/objects/transform.h"
#include "engine/ui/graphic.h"
#include "engine/ui/selectable.h"
#include "framework/localization/languages.h"
#include "framework/localization/localization_manager.h"
#include "framework/localization/localization_resources.h"
#include "framework/ui/lang_toggle.h"
#include "tests/framework/localization/localization_fixture.h"

namespace Kelvo::UiTests {

class LanguageWidgetTest : public LocalizationTests::LocalizationTest {
 protected:
  void SetUp() override {
    LocalizationTest::SetUp();
    settings().locale_text_format = TextFormat::JsonSingleRoot;
    WriteResource("LanguageText/Textenglish.json",
                  R"({"data":[{"key":"play_btn","text":"Play"},{"key":"title","text":"Story"}]})");
    WriteResource("LanguageText/Textrussian.json",
                  R"({"data":[{"key":"play_btn","text":"Играть"},{"key":"title","text":"Сказка"},)"
                  R"({"key":"only_russian","text":"Только"}]})");
    engine().device().system_language = "English";
    LeaveBootScene();
  }

  // Starts the localisation in the detected language (English unless the test changed it).
  void StartLocalization() {
    LocalizationManager::Initialize(std::make_unique<Localization::LocalizationResources>());
  }

  // A user-interface object `name` under `parent` (the scene's top level when null) with the
  // components `build` adds, woken once they are all there.
  static engine::GameObject* Build(const std::string& name, engine::Transform* parent,
                                   const std::function<void(engine::GameObject&)>& build) {
    return engine::Instantiate(engine::ObjectTemplate{name, engine::TransformKind::Rect, build},
                               parent);
  }

  // A toggle for `lang`: a toggle control whose target graphic is the flag image.
  static Localization::LangToggle* MakeLangToggle(Languages::Language lang,
                                                  engine::Transform* parent = nullptr) {
    Localization::LangToggle* made = nullptr;
    Build(Languages::ToString(lang), parent, [&](engine::GameObject& root) {
      AddToggleControl(root);
      made = root.AddComponent<Localization::LangToggle>();
      made->lang = lang;
    });
    return made;
  }

 public:
  // A toggle control on `root` whose target graphic is an image on it, the flag.
  static engine::Toggle* AddToggleControl(engine::GameObject& root) {
    auto* flag = root.AddComponent<engine::Image>();
    auto* toggle = root.AddComponent<engine::Toggle>();
    toggle->targetGraphic = flag;
    return toggle;
  }

  // A text label showing `designed` until a widget changes it.
  static engine::Text* AddText(engine::GameObject& root, std::string designed) {
    auto* text = root.AddComponent<engine::Text>();
    text->text = std::move(designed);
    return text;
  }
};

}  // namespace Kelvo::UiTests
