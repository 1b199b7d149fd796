/*
 * Decides which language to use from three sources: the stored preference, the device's language
 * name and the settings' list of available languages. The detection functions ask them in that
 * order, and DetectDeviceLanguage is the shared tail once no stored choice applies. Loading is
 * passed on to LocalizationManager, and storing a choice is a separate call, so neither
 * SetLanguage nor SaveSetting does the other's work.
 */
#include "framework/localization/languages.h"

#include <algorithm>

#include "engine/io/preferences.h"
#include "engine/log.h"
#include "engine/platform.h"
#include "framework/localization/localization_manager.h"
#include "framework/services/enum_names.h"
#include "framework/services/next_frame_call.h"
#include "framework/settings/kelvo_settings.h"

namespace Kelvo::Languages {
namespace {

// An absent preference reads as 0, which is also the number of None, so storing None means the
// same as having no choice.
int StoredChoice() {
  return engine::Preferences::Current().GetInt(kCurrentLanguagePref, 0);
}

// Steps after the stored choice: the device language, its override, the main language.
Language DetectDeviceLanguage(bool checkAvailable) {
  // With English and Russian on offer, a Ukrainian device gets Russian. With English alone, the
  // Russian neighbour fails the second check too and the main language, English, is returned.
  const Language device = GetSystemLanguage();
  if (!checkAvailable || IsAvailable(device))
    return device;
  const Language neighbour = GetOverrideLanguage(device);
  if (IsAvailable(neighbour))
    return neighbour;
  return GetMainLanguage();
}

}  // namespace

Language GetOverrideLanguage(Language target) {
  switch (target) {
    case Belarusian:
    case Ukrainian:
      return Russian;
    case Catalan:
      return Spanish;
    default:
      return target;
  }
}

const std::vector<Language>& available_languages() {
  return KelvoSettings::settings().available_languages;
}

bool IsAvailable(Language lang) {
  const std::vector<Language>& list = available_languages();
  return std::find(list.begin(), list.end(), lang) != list.end();
}

// None is turned away before the search, so it has no position even if the settings list it.
int IndexOfLocalStorage(Language lang) {
  if (lang == None)
    return -1;
  const std::vector<Language>& local = KelvoSettings::settings().localized_local_storage;
  const auto found = std::find(local.begin(), local.end(), lang);
  return found == local.end() ? -1 : static_cast<int>(found - local.begin());
}

void SaveSetting(Language lang) {
  engine::Preferences::Current().SetInt(kCurrentLanguagePref, static_cast<int>(lang));
  NextFrameCall::SavePrefs();
}

void SetLanguage(Language lang) {
  if (engine::Application::isDebugBuild())
    engine::Log::Info("Languages: SetLanguage to " + ToString(lang));
  LocalizationManager::SetLanguage(lang);
}

Language GetLanguage() {
  return LocalizationManager::GetLanguage();
}

// The empty test comes first because front() on an empty list is undefined; English is returned
// then although the list does not hold it.
Language GetMainLanguage() {
  const std::vector<Language>& list = available_languages();
  if (list.empty() || IsAvailable(English))
    return English;
  return list.front();
}

std::string GetOSLanguage() {
  return engine::Application::systemLanguage();
}

// Comparing the parsed language's name with the input is what turns numbers away: "30" parses as
// Russian, but "Russian" is not "30".
std::optional<Language> PlatformLanguage(std::string_view name) {
  const std::optional<Language> parsed = ParseLanguage(name);
  // The platform reports names only, and its list has neither None nor Hindi; a number or one of
  // those two is no platform language, so it cannot be detected either.
  if (!parsed || *parsed == None || *parsed == Hindi || !EqualsIgnoreCase(ToString(*parsed), name))
    return std::nullopt;
  return parsed;
}

Language GetSystemLanguage() {
  const std::string name = GetOSLanguage();
  if (engine::Application::isDebugBuild())
    engine::Log::Info("Device language is " + name);
  return PlatformLanguage(name).value_or(English);
}

// The stored number is cast without a check, so the result can be a value with no enumerator;
// callers that need a loadable language use DetectStartLanguage.
Language DetectLanguage(bool checkAvailable) {
  if (const int stored = StoredChoice(); stored != 0)
    return static_cast<Language>(stored);
  return DetectDeviceLanguage(checkAvailable);
}

Language DetectStartLanguage() {
  const int stored = StoredChoice();
  if (stored == 0)
    return DetectDeviceLanguage(true);
  const Language choice = static_cast<Language>(stored);
  if (IsAvailable(choice))
    return choice;
  // The preference itself is left as it is, so the choice counts again if its language returns to
  // the list.
  engine::Log::Warning("Languages: the stored language " + ToString(choice) +
                       " is not available; the device language is used");
  return DetectDeviceLanguage(true);
}

}  // namespace Kelvo::Languages
