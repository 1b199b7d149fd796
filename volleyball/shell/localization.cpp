/*
 * Resolves the match's language once and keeps it in _local, so later reads skip the preferences.
 * The first read parses the stored text, falls back to the device's language, and ends in
 * set_local, the one place that saves and announces a change.
 */
#include "volleyball/shell/localization.h"

#include <array>
#include <string>

#include "engine/io/preferences.h"
#include "engine/platform.h"

namespace volleyball {
namespace {

using Local = Localization::Local;

// The order must match the enum, since Parse turns an index into a Local and NameOf does the
// reverse: "FRA" sits at index 7, as Local::FRA does.
constexpr std::array<std::string_view, 13> kNames = {
    "ENG", "ISP", "ITAL", "GER", "POL", "PORT", "RUS", "FRA", "GRES", "CHI", "CHE", "DAU", "none"};

Local Parse(std::string_view text) {
  for (size_t i = 0; i < kNames.size(); ++i) {
    if (kNames[i] == text)
      return static_cast<Local>(i);
  }
  return Local::none;
}

}  // namespace

std::string_view NameOf(Local local) {
  return kNames[static_cast<size_t>(local)];
}

Local Localization::local() {
  if (_local != Local::none)
    return _local;
  Local stored = Parse(engine::Preferences::Current().GetString(Key, "none"));
  if (stored == Local::none)
    stored = GetLanguage();
  else
    _local = stored;
  // The default from the device is stored and announced as a choice would be; a stored one is
  // already current, so writing it again changes nothing.
  set_local(stored);
  return stored;
}

void Localization::set_local(Local value) {
  if (value == Local::none || value == _local)
    return;
  // Set before the event, so a handler that calls local() already reads the new language.
  _local = value;
  engine::Preferences::Current().SetString(Key, NameOf(value));
  OnLocalizationChange.Invoke(value);
}

Local Localization::GetLanguage() {
  const std::string& language = engine::Application::systemLanguage();
  if (language == "Portuguese")
    return Local::PORT;
  if (language == "Russian" || language == "Belarusian" || language == "Ukrainian")
    return Local::RUS;
  if (language == "French")
    return Local::FRA;
  if (language == "Spanish")
    return Local::ISP;
  return Local::ENG;
}

}  // namespace volleyball
