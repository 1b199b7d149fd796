/*
 * Fills the exit question's text from the current language as the panel wakes, then again on each
 * language change until the panel is destroyed.
 */
#include "volleyball/ui/exit_panel.h"

#include <string>

#include "engine/callback.h"

namespace volleyball {
namespace {

const char* Word(Localization::Local local) {
  switch (local) {
    case Localization::Local::PORT:
      return "Saída";
    case Localization::Local::RUS:
      return "Выйти";
    case Localization::Local::FRA:
      return "Sortie";
    case Localization::Local::ISP:
      return "Salida";
    default:
      return "Exit";
  }
}

}  // namespace

void ExitPanel::Awake() {
  Panel::Awake();
  // Runs before subscribing: the first local() call may itself announce a language, which would
  // otherwise set the text twice.
  TextInit(Localization::local());
  Localization::OnLocalizationChange +=
      engine::Callback<void(Localization::Local)>(this, &ExitPanel::TextInit);
}

void ExitPanel::OnDestroy() {
  // The event is static and outlives the panel, so the callback must not stay behind in it.
  Localization::OnLocalizationChange -=
      engine::Callback<void(Localization::Local)>(this, &ExitPanel::TextInit);
}

void ExitPanel::TextInit(Localization::Local local) {
  if (Text)
    Text->text = std::string(Word(local)) + "?";
}

}  // namespace volleyball
