// A framework test of the warning panel: the packaged service templates registered (unless a
// test wants the template missing), taps as a player's, and the panel's parts at hand.
//
//   class QuitTest : public Kelvo::UiTests::WarningPanelTest {};
//   TEST_F(QuitTest, ...) { WarningPanel* panel = WarningPanel::Show("Hi", false, false); ... }
#pragma once

#include <string>

#include "content/service_templates.h"
#include "engine/objects/game_object.h"
#include "framework/localization/languages.h"
#include "framework/ui/warning_panel.h"
#include "tests/framework/ui/panel_fixture.h"

namespace Kelvo::UiTests {

class WarningPanelTest : public PanelTest {
 protected:
  void SetUp() override {
    PanelTest::SetUp();
    if (with_template)
      content::RegisterServiceTemplates(engine().resources());
  }

  void UseLanguage(Languages::Language language) {
    engine().preferences().SetInt(Languages::kCurrentLanguagePref, language);
  }
  static bool Active(const engine::Component* part) {
    return part && part->gameObject().activeSelf();
  }
  static std::string Text(const engine::Handle<engine::Text>& label) {
    return label ? label->text : "<none>";
  }
  // Runs real time in frames of 0.1 s.
  void RunSeconds(double seconds) { Tick(static_cast<int>(seconds * 10 + 0.5)); }

  bool with_template = true;
};

}  // namespace Kelvo::UiTests
