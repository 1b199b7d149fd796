// The match's own language setting, kept under "PlayerLocalization" by the language's name.
//
// The first read takes the stored language, or, when none is stored (or the text names no
// language), the device's: Portuguese PORT; Russian, Belarusian and Ukrainian RUS; French FRA;
// Spanish ISP; any other ENG. That default is stored and announced like a choice.
//
//   Localization::OnLocalizationChange += engine::Callback<void(Localization::Local)>(this,
//   &ExitPanel::TextInit); TextInit(Localization::local());
#pragma once

#include <string_view>

#include "engine/event.h"
#include "engine/objects/game_static.h"

namespace volleyball {

class Localization {
 public:
  enum class Local { ENG, ISP, ITAL, GER, POL, PORT, RUS, FRA, GRES, CHI, CHE, DAU, none };

  static constexpr std::string_view Key = "PlayerLocalization";
  static inline engine::GameStatic<engine::Event<void(Local)>> OnLocalizationChange;

  Localization() = delete;

  static Local local();
  // none and the current language are ignored; another is stored, kept and announced.
  static void set_local(Local value);
  // The default from the device's language.
  static Local GetLanguage();

 private:
  static inline engine::GameStatic<Local> _local = Local::none;
};

std::string_view NameOf(Localization::Local local);

}  // namespace volleyball
