/*
 * Holds a single shared language value, English at first, behind a plain getter and setter.
 */
#include "framework/localization/current_language.h"

#include "engine/objects/game_static.h"

namespace Kelvo::Languages {
namespace {
engine::GameStatic<Language> g_current{English};
}

Language CurrentLanguage() {
  return g_current;
}

void SetCurrentLanguage(Language language) {
  g_current = language;
}

}  // namespace Kelvo::Languages
