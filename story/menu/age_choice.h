// The age choice of the main menu, kept in one integer preference: the menu's two age buttons
// write it, and the scenes that offer two control styles read it when they start. 1 is the
// younger age (tap control), 0 the older (drag control); a missing key reads 0.
//
//   engine::Preferences::Current().SetInt(Bomsel::kControlIsHardKey, 1);   // the younger age
//   const bool drag = engine::Preferences::Current().GetInt(Bomsel::kControlIsHardKey, 0) == 0;
#pragma once

#include <string_view>

namespace Bomsel {

// The preference's key.
inline constexpr std::string_view kControlIsHardKey = "controlIsHard";

}  // namespace Bomsel
