// The language service: which languages the project ships, which one the device speaks, the
// neighbour languages standing in for missing ones, the fallback language and the stored choice.
//
// It keeps no state of its own: the available list is in the settings, the current language is
// the localisation storage's and the choice is stored under "CurrentLanguage".
//
//   Languages::Language start = Languages::DetectLanguage();        // stored choice or device
//   if (Languages::IsAvailable(Languages::Russian)) Languages::SetLanguage(Languages::Russian);
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/localization/language.h"

namespace Kelvo::Languages {

// The preference holding the chosen language's number; absent or 0: detect it.
inline constexpr std::string_view kCurrentLanguagePref = "CurrentLanguage";

// The neighbour standing in for `target` when it is not available: Belarusian and Ukrainian give
// Russian, Catalan gives Spanish; any other language is returned unchanged.
Language GetOverrideLanguage(Language target);
// The settings' available_languages.
const std::vector<Language>& available_languages();
bool IsAvailable(Language lang);
// The position of `lang` in the settings' localized_local_storage; -1 when absent and for None.
int IndexOfLocalStorage(Language lang);
// Stores `lang` under "CurrentLanguage" and queues one save of the store for the next frame.
void SaveSetting(Language lang);
// Asks the localisation manager to load `lang` (refused there when it is not available).
void SetLanguage(Language lang);
// The current language, as the localisation manager has it.
Language GetLanguage();
// English when the available list is empty or holds English; otherwise its first entry.
Language GetMainLanguage();
// The device's system language name as the platform reports it ("English", "ChineseSimplified").
std::string GetOSLanguage();
// The language of a name the platform reports ("Russian", in any case); none for a name it never
// reports (a number, "None", "Hindi", or no language at all).
std::optional<Language> PlatformLanguage(std::string_view name);
// The device language; English when the platform's name is none of the list's names.
Language GetSystemLanguage();
// The language to start in: a stored choice other than 0 as it is (not checked against the
// available list); otherwise the device language, then, with `checkAvailable`, its override and
// then the main language when it is not available.
Language DetectLanguage(bool checkAvailable = true);
// The language the storage starts in: DetectLanguage, except that a stored choice that is not
// available (removed from the list since, or a number naming no language) is ignored with a
// warning and the device language is detected, so the voice clips of some language always load.
Language DetectStartLanguage();

}  // namespace Kelvo::Languages
