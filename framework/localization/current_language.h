// The language the game's texts and voices are in now. The localisation manager sets it when a
// language has loaded; until then it is English.
#pragma once

#include "framework/localization/language.h"

namespace Kelvo::Languages {

Language CurrentLanguage();
void SetCurrentLanguage(Language language);

}  // namespace Kelvo::Languages
