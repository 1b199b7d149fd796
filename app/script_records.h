// The script verbs of what the run has stored and said: preferences checked and written as the
// game would write them, and the log's lines so far.
//
//   set-pref int Scene2_passed 1      progress keys before the menu starts, say
//   expect-pref string CurrentLanguage Russian
//   expect-log-count 1 scene MainMenu is active
#pragma once

#include <vector>

#include "app/script_verbs.h"

namespace app {

// The rows of these verbs for the table (app/script_verbs.h).
std::vector<ScriptVerb> RecordVerbs();

}  // namespace app
