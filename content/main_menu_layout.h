// The main menu ("MainMenu"): an open picture book seen by the menu's camera. The left page
// ("List_1") holds the family with the two age buttons, the right page the photo album with the
// level map: one map object per level, "Scene_1" ... "Scene_12" (a level's scene name with a "_"
// after "Scene"), each with its photo slot "<level>_photoPos", the dotted path "Way<level>" that
// leads to it and the photo print "<level>_isPhoto" that flies into the slot after the level.
// The user-interface canvas holds the age buttons, the language panel and the settings holder
// (content/main_menu_widgets.h); the quit question answers Escape.
//
// The age buttons' press animations ("ButtonAge2Pressed", "ButtonAge4Pressed") stand on the
// canvas over their buttons; the menu hides them when it starts, so each button's click shows
// its own before the menu plays it, and it stays on the page as the pressed button.
#pragma once

#include "engine/objects/scene.h"

namespace content {

void BuildMainMenu(engine::Scene& scene);

}  // namespace content
