// The framework's widgets on the main menu's canvas, each reachable by its object's name:
//
//   "LangPanel"              the flag button "LangButton" (the current language's flag), which
//                            slides the language list "LangMenu" in from the left edge; one
//                            toggle a language ("English", "Russian") chooses and stores it
//   "SettingsOverflowHolder" the sound switch "SoundToggle" (on mutes every sound, kept in the
//                            store) and the music switch "MusicToggle", which hides itself
//   "QuitMenu"               the quit question on Escape (the phone's back key)
//
//   engine::GameObject* canvas = kit::MakeCanvas("MenuCanvas");
//   engine::GameObject* languages = MakeLanguagePanel(*canvas);
#pragma once

#include "engine/objects/game_object.h"

namespace content {

engine::GameObject* MakeLanguagePanel(engine::GameObject& canvas);
engine::GameObject* MakeSettingsHolder(engine::GameObject& canvas);
engine::GameObject* MakeQuitMenu();

}  // namespace content
