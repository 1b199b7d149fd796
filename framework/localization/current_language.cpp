#include "framework/localization/current_language.h"

namespace Kelvo::Languages {
namespace {
Language g_current = English;
}

Language CurrentLanguage() {
  return g_current;
}

void SetCurrentLanguage(Language language) {
  g_current = language;
}

}  // namespace Kelvo::Languages
